// What the player has done about each world boss today, and the two resets that begin a new day.
#pragma once

#include "platform/masked_prefs.h"
#include "state/daily_days.h"
#include "state/records.h"

#include <string>

namespace morvane {

// Both still hold an earlier day's value until their reset has run.
MaskedInt& triesToday(int boss);
MaskedBool& claimedToday(int boss);

/// Its date is kept in the save and on the device, and it is due only when both lie on an earlier day than
/// `today` (`Component::today()`).
struct DailyReset {
    bool isDue(DateTime today, MaskedPrefs& prefs) const;
    /// Stamps both dates if it is due, and says whether it was.
    [[nodiscard]] bool fires(DateTime today, MaskedPrefs& prefs) const;

    DateTime Data::WorldData::*inRecord;
    std::string_view key;
};

inline constexpr DailyReset triesReset{&Data::WorldData::worldBossRefreshTime, bossTriesDayKey};
inline constexpr DailyReset claimsReset{&Data::WorldData::worldBossRewardRefreshTime, bossClaimsDayKey};

/// Where the day stands with a boss, in a few words. It allows for a reset that is due, and runs none.
/// The event's hours go by the device's clock `now`, the resets by `today`. `noRoom` is the backpack's
/// refusal of the claim, if it refuses it.
std::string dayStatus(int boss, DateTime now, DateTime today, MaskedPrefs& prefs,
                      std::string_view noRoom = {});

} // namespace morvane
