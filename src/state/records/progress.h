// The records of how far the player has come on the map, on expeditions and in the towers.
#pragma once

#include "platform/date_time.h"
#include "platform/masked.h"

#include <array>
#include <vector>

namespace morvane::Data {

/// Map progress, and the daily counters of the dungeons and the world bosses.
struct WorldData {
    MaskedInt mapRecord = 1;     ///< Kept, but unused.
    MaskedInt areaRecord = 1;    ///< Kept, but unused.
    MaskedInt maxMapRecord = 1;  ///< Highest open chapter.
    MaskedInt maxAreaRecord = 1; ///< Highest open area; those below it are cleared.
    MaskedInt teShuFuBen1Cnt;    ///< Today's entries of the first special dungeon, and so on.
    MaskedInt teShuFuBen2Cnt;
    MaskedInt teShuFuBen3Cnt;
    MaskedInt teShuFuBen4Cnt;
    MaskedInt worldBoss1Cnt;                  ///< Today's fights against the clone boss.
    MaskedInt worldBoss2Cnt;                  ///< Today's fights against the shared boss.
    MaskedBool worldBoss1Reward;              ///< Today's clone-boss reward is claimed.
    MaskedBool worldBoss2Reward;              ///< Today's shared-boss reward is claimed.
    MaskedBool worldBossDeath2Reward;         ///< The one reward for the shared boss's death is claimed.
    DateTime teShuRefreshTime;                ///< The day of the dungeon counters.
    DateTime worldBossRefreshTime;            ///< The day of the boss fight counters.
    DateTime worldBossRewardRefreshTime;      ///< The day of the boss reward flags.
    std::array<MaskedInt, 201> gongLueRecord; ///< Progress in each area, by its number.

    bool operator==(const WorldData&) const = default;
};

/// The expedition.
struct ShenYou {
    std::vector<MaskedBool> zhengFu; ///< Conquered, by area - 1.
    MaskedBool shenYouing;           ///< A timed sweep is running.
    MaskedInt shenYouArea;           ///< Its area.
    MaskedInt shenYouCnt;            ///< The fights that it pays.
    DateTime endTime;                ///< When it ends.

    bool operator==(const ShenYou&) const = default;
};

/// The towers.
struct MoTaData {
    MaskedLong curMax;            ///< Best floor of the Desire tower.
    MaskedLong curMax1;           ///< Best floor of the Endless tower.
    MaskedLong passCardNumb = 5;  ///< Desire-tower passes left today.
    MaskedLong passCardNumb1 = 5; ///< Endless-tower passes left today.
    MaskedLong gongLueRecord;     ///< The floor of the run in progress.
    DateTime passRefreshTime;     ///< The day of the passes.
    MaskedLong ciFuBuff;          ///< Today's blessing, 1 to 12; 0 for none.

    bool operator==(const MoTaData&) const = default;
};

} // namespace morvane::Data
