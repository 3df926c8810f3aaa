// The days on which the daily limits last renewed, wherever they are kept: in the record, on the device, or
// in both. A clock that ran far ahead has them renew on days that are still to come; once the steady count
// has given back what that clock won, they come down with it, so that no limit is held back more than a day.
#pragma once

#include "platform/masked_prefs.h"
#include "state/records.h"

#include <string_view>

namespace morvane {

// The preference keys of the limits whose day is kept on the device.
inline constexpr std::string_view adCardsDayKey = "guangGaoKa";
inline constexpr std::string_view vipIncomeDayKey = "vipXingShi";
inline constexpr std::string_view bossTriesDayKey = "worldBossRefreshTime";
inline constexpr std::string_view bossClaimsDayKey = "worldBossRewardRefreshTime";
inline constexpr std::string_view ageBoardRewardDayKey = "suiYuePaiHangRewardDate";
inline constexpr std::string_view petBoardRewardDayKey = "chongWuPaiHangRewardDate";

/// Sets every day that lies later than `today` to `today`, which then renews nothing until the next day.
void bringDailyDaysDownTo(DateTime today, Data::PlayerSaveData& save, MaskedPrefs& prefs);

} // namespace morvane
