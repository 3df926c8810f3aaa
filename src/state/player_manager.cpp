#include "state/player_manager.h"

#include "platform/masked_prefs.h"
#include "platform/services.h"
#include "state/new_save.h"

namespace morvane {

void PlayerManager::expose(Exposer& ui) {
    ui.view("xiuGaiName", xiuGaiName);
    ui.view("xinShouShuoMingGo", xinShouShuoMingGo);
}

// Nothing here may save: that would stamp `logoutTime` and erase the offline earnings.
void PlayerManager::start() {
    player.version = clientVersion;
    services().announcements.fetchMarquee();
    showHelpOnce();
    prefs().setInt(playTimeCheckPassedKey, 1);
    refreshGuangGaoKa();
    getVipXingShi();
    if (player.name == defaultPlayerName) xiuGaiName.show();
    payOfflineEarnings();
}

void PlayerManager::showHelpOnce() {
    constexpr std::string_view key = "firstInGame";
    if (prefs().getInt(key) != 0) return;
    xinShouShuoMingGo.show();
    prefs().setInt(key, 1);
}

void PlayerManager::refreshGuangGaoKa() {
    if (claimToday("guangGaoKa")) player.money.guangGaoKa = 0;
}

void PlayerManager::getVipXingShi() {
    if (claimToday("vipXingShi")) player.money.xingShi += player.viper.vipXingShi;
}

// Any other date counts as a new day, an earlier one too. The date on the device says when the change was
// made, and the save says whether it has been kept: the change is done only when the record has been saved
// since that date. So the date is written first and the change reaches the file with the next save; a kill
// between the two makes the change again, and a kill after both cannot. Without the date on the disk, nothing
// changes until the next start.
bool PlayerManager::claimToday(std::string_view key) {
    const DateTime madeAt = prefs().getDate(key);
    if (IsOneDay(madeAt, now()) && player.logoutTime >= madeAt) return false;
    return prefs().writeDate(key, now());
}

} // namespace morvane
