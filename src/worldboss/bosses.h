// The two world bosses: a clone that each player fights alone, and the one whose health all players share.
#pragma once

#include "rules/tables.h"
#include "state/records.h"

#include <array>
#include <string_view>

namespace morvane {

struct WorldBossInfo {
    std::string_view name;
    Long realm, attack, defence;
    float baseFactor; ///< Its critical, speed and dodge bases follow the character's.
    MaskedInt Data::WorldData::*triesToday;
    MaskedBool Data::WorldData::*claimedToday;
};

// The numbers that the buttons carry.
inline constexpr int cloneBoss = 1;
inline constexpr int sharedBoss = 2;

inline constexpr Long cloneHealth = 1'000'000'000;

inline constexpr std::array<WorldBossInfo, 2> worldBosses{{
    {"深渊伯爵(分身)", 380, 300'000, 100'000, 0.75f, &Data::WorldData::worldBoss1Cnt,
     &Data::WorldData::worldBoss1Reward},
    {"深渊伯爵", 385, 500'000, 200'000, 1.5f, &Data::WorldData::worldBoss2Cnt,
     &Data::WorldData::worldBoss2Reward},
}};

constexpr bool isWorldBoss(int number) {
    return number == cloneBoss || number == sharedBoss;
}

constexpr const WorldBossInfo& worldBossInfo(int number) {
    return nth(worldBosses, number);
}

} // namespace morvane
