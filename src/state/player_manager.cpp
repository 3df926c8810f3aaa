#include "state/player_manager.h"

#include "platform/engine.h"
#include "platform/masked_prefs.h"
#include "platform/services.h"
#include "state/daily_days.h"
#include "state/new_save.h"
#include "state/player_save_progress.h"

#include <charconv>
#include <string>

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
    if (claimToday(adCardsDayKey)) player.money.guangGaoKa = 0;
}

void PlayerManager::getVipXingShi() {
    if (claimToday(vipIncomeDayKey))
        player.money.xingShi = heldPlus(player.money.xingShi, player.viper.vipXingShi);
}

// Only a later day than the one of the last change is a new day (`isLaterDay`). The date on the device says
// when the change was made, and the save says whether it has been kept: the change is done only when the
// record has been saved since then. So the date is written first and the change reaches the file with the
// next save; a kill between the two makes the change again, and a kill after both cannot. Without the date on
// the disk, nothing changes until the next start.
//
// "Saved since" is judged by the count of saves, kept beside the date: no clock can say it, since local
// times repeat an hour when summer time ends, and any hour when the clock is set back, and even the steady
// count gives back what a clock that ran far ahead had won.
bool PlayerManager::claimToday(std::string_view key) {
    const std::string keptByKey = std::string(key) + "Save";
    const DateTime madeAt = prefs().getDate(key);
    const bool newDay = isLaterDay(madeAt, today());
    if (!newDay && keptSince(key, madeAt)) return false;
    // Only a save after the one that this start read keeps the change.
    prefs().setString(keptByKey, std::to_string(player.saveCount + 1));
    // A change made again, because the save that would have kept it was lost, keeps the day it was made on.
    return prefs().writeDate(key, newDay ? today() : madeAt);
}

bool PlayerManager::keptSince(std::string_view key, DateTime madeAt) const {
    const std::string keptBy = prefs().getString(std::string(key) + "Save");
    if (keptBy.empty()) return PlayerSaveProgress::single->lastSaved() >= madeAtUtc(key, madeAt);
    Long count = 0;
    const auto [end, error] = std::from_chars(keptBy.data(), keptBy.data() + keptBy.size(), count);
    return error == std::errc() && end == keptBy.data() + keptBy.size() && player.saveCount >= count;
}

// Preferences from before the count of saves was kept beside the date hold the change's time in UTC, and
// those from before that only the local time.
DateTime PlayerManager::madeAtUtc(std::string_view key, DateTime local) const {
    const DateTime kept = prefs().getDate(std::string(key) + "Utc");
    return kept != DateTime() ? kept : universalOf(engine().clock, local);
}

} // namespace morvane
