// What meditation (min xiang) sells for soul stones: a percentage on one of six stats, until the next
// rebirth.
#pragma once

#include "attributes/bonuses.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace morvane {

struct MeditationTier {
    std::string_view name;
    Long soulStones;
};

inline constexpr std::array<MeditationTier, 4> meditationTiers{
    {{"普通冥想", 50000}, {"高级冥想", 100000}, {"特级冥想", 200000}, {"顶级冥想", 400000}}};

struct MeditationStat {
    Stat stat;
    std::array<Long, meditationTiers.size()> percentByTier;

    /// The percentage bought so far.
    MaskedLong& bonusIn(Data::ZhuanShengData& record) const {
        return record.*std::ranges::find(meditationBonuses, stat, &MeditationBonus::stat)->percent;
    }
};

/// In the order of their numbers, 1 to 6: dodge comes before speed here, and after it in the summary.
inline constexpr std::array<MeditationStat, 6> meditationStats{{
    {Stat::attack, {5, 7, 10, 15}},
    {Stat::defence, {5, 7, 10, 15}},
    {Stat::health, {7, 10, 12, 17}},
    {Stat::critical, {10, 12, 15, 20}},
    {Stat::dodge, {10, 12, 15, 20}},
    {Stat::speed, {10, 12, 15, 20}},
}};

} // namespace morvane
