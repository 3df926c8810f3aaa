/*
 * Walks nine days in the save record and six in the preferences and pulls the future ones back,
 * writing only where a date changes.
 */
#include "state/daily_days.h"

#include <array>

namespace morvane {
namespace {

constexpr std::array preferenceDays{adCardsDayKey,    vipIncomeDayKey,      bossTriesDayKey,
                                    bossClaimsDayKey, ageBoardRewardDayKey, petBoardRewardDayKey};

// The pointers lead into `save`, so a write through them changes the caller's record.
std::array<DateTime*, 9> recordDays(Data::PlayerSaveData& save) {
    return {&save.shopRefreshTime,
            &save.saoDangRefreshTime,
            &save.qianDaoRefreshTime,
            &save.worldData.teShuRefreshTime,
            &save.worldData.worldBossRefreshTime,
            &save.worldData.worldBossRewardRefreshTime,
            &save.moTa.passRefreshTime,
            &save.paiHangBang.reward1RefreshTime,
            &save.paiHangBang.reward2RefreshTime};
}

} // namespace

void bringDailyDaysDownTo(DateTime today, Data::PlayerSaveData& save, MaskedPrefs& prefs) {
    // Calendar dates are compared, not times: a stored 5 March becomes `today` on 3 March, while a
    // later hour of 3 March stays.
    for (DateTime* day : recordDays(save))
        if (day->date() > today.date()) *day = today;
    for (const std::string_view key : preferenceDays)
        if (prefs.getDate(key).date() > today.date()) prefs.setDate(key, today);
}

} // namespace morvane
