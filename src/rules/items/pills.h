// The catalogue of pills: eight kinds in up to seven tiers. Each pill eaten raises one stat for good.
#pragma once

#include "rules/stats.h"
#include "rules/tables.h"

#include <algorithm>
#include <string>

namespace morvane {

/// In the order of the record's counters: dodge comes before speed.
enum class PillKind { attack, defence, health, critical, dodge, speed, trueDamage, trueDefence };

/// Tiers count from 1; `chiDanData[tier - 1]` holds the pills eaten of a tier.
inline constexpr int pillTierCount = 7;

struct Pill {
    PillKind kind;
    std::string_view word; ///< The name without its tier.
    Stat stat;
    MaskedLong Data::ChiDanData::*eaten;
    std::array<Long, pillTierCount> bonuses; ///< By tier; 0 where the kind is not made.

    /// What one pill adds; 0 for a tier that the kind does not have.
    constexpr Long bonus(Long tier) const {
        return tier >= 1 && tier <= pillTierCount ? nth(bonuses, tier) : 0;
    }
    constexpr bool hasTier(Long tier) const { return bonus(tier) != 0; }
    constexpr int lowestTier() const { return 1 + static_cast<int>(std::ranges::count(bonuses, 0)); }

    /// "3阶战力丸"
    std::string name(Long tier) const;
    std::string description(Long tier) const;
    std::string sprite(Long tier) const;
};

// clang-format off
inline constexpr std::array<Pill, 8> pillCatalogue{{
    {PillKind::attack, "战力丸", Stat::attack, &Data::ChiDanData::zhanHunDan, {4, 10, 20, 40, 60, 100, 160}},
    {PillKind::defence, "护体丸", Stat::defence, &Data::ChiDanData::huTiDan, {3, 8, 15, 30, 45, 80, 120}},
    {PillKind::health, "强心丸", Stat::health, &Data::ChiDanData::guiSuDan, {40, 100, 200, 400, 600, 1000, 1800}},
    {PillKind::critical, "增伤丸", Stat::critical, &Data::ChiDanData::moXueDan, {3, 8, 15, 30, 45, 90, 150}},
    {PillKind::dodge, "闪避丸", Stat::dodge, &Data::ChiDanData::miZongDan, {3, 8, 15, 30, 45, 90, 150}},
    {PillKind::speed, "提速丸", Stat::speed, &Data::ChiDanData::poKongDan, {3, 8, 15, 30, 45, 90, 150}},
    {PillKind::trueDamage, "真伤丸", Stat::trueDamage, &Data::ChiDanData::moXinDan, {0, 0, 10, 20, 40, 70, 105}},
    {PillKind::trueDefence, "真防丸", Stat::trueDefence, &Data::ChiDanData::zhenHunDan, {0, 0, 8, 15, 30, 55, 90}},
}};
// clang-format on

constexpr const Pill& pillOf(PillKind kind) {
    return pillCatalogue.at(static_cast<std::size_t>(kind));
}

/// By the kind's word inside the item's name; null for anything else. The tier is `wuPinDengJie`.
const Pill* findPill(const Data::WuPinData& item);

} // namespace morvane
