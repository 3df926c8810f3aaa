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

// Any other date counts as a new day, an earlier one too.
bool PlayerManager::claimToday(std::string_view key) {
    if (IsOneDay(prefs().getDate(key), now())) return false;
    prefs().stageDate(key, now());
    return true;
}

} // namespace morvane
