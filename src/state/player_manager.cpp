#include "state/player_manager.h"

#include "platform/engine.h"
#include "platform/masked_prefs.h"
#include "platform/services.h"
#include "state/new_save.h"
#include "state/player_save_progress.h"

#include <algorithm>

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
// since then. So the date is written first and the change reaches the file with the next save; a kill
// between the two makes the change again, and a kill after both cannot. Without the date on the disk, nothing
// changes until the next start.
//
// "Since then" is judged on the steady count in UTC, kept beside the date: local times repeat an hour when
// summer time ends, and any hour when the clock is set back, and a save stamped in the repeated hour must
// still count as later than the change.
bool PlayerManager::claimToday(std::string_view key) {
    const std::string madeAtKey = std::string(key) + "Utc";
    const DateTime madeAt = prefs().getDate(key);
    const DateTime lastSave = PlayerSaveProgress::single->lastSaved();
    if (IsOneDay(madeAt, now()) && lastSave >= madeAtUtc(madeAtKey, madeAt)) return false;
    // After the save that this start read, so that only a later save keeps the change. A new record has
    // nothing to keep.
    const DateTime made =
        std::max(engine().steadyTime.now(), PlayerSaveProgress::single->readSave().plusSeconds(0.001));
    engine().steadyTime.reach(made);
    prefs().setDate(madeAtKey, made);
    return prefs().writeDate(key, now());
}

// Preferences from before the UTC was kept beside the date have only the local time.
DateTime PlayerManager::madeAtUtc(std::string_view key, DateTime local) const {
    const DateTime kept = prefs().getDate(key);
    return kept != DateTime() ? kept : universalOf(engine().clock, local);
}

} // namespace morvane
