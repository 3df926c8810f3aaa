// What an enhancement level is worth. There are two factors, which agree up to +15 and must stay apart:
// the totals and the item details use the steep one, the equipment sums the gentle one.
#pragma once

#include "rules/items/items.h"

namespace morvane {

inline constexpr Long maxEnhancement = 20;
/// Above this level the steep factor pulls away, and a piece raises all of the wearer's stats too.
inline constexpr Long lastGentleEnhancement = 15;

constexpr Long gentleEnhancementPercent(Long level) {
    return level * (5 * level + 5) / 2;
}

/// The steep curve in whole percent. It runs on past the highest level, as the enhancement view shows it.
constexpr Long steepEnhancementPercent(Long level) {
    if (level <= lastGentleEnhancement) return gentleEnhancementPercent(level);
    return (50 * level - 600) * (level - lastGentleEnhancement) / 2 + 600;
}

/// The steep factor. Beyond the highest level it is 0.
constexpr float enhanceBonusRatio(Long level) {
    return level > maxEnhancement ? 0 : f32(steepEnhancementPercent(level)) * 0.01f;
}

/// The gentle factor, at any level.
constexpr float equipmentSumRatio(Long level) {
    return f32(gentleEnhancementPercent(level)) * 0.01f;
}

/// A flat slot's worth, or a piece's fame, with its enhancement share. Common pieces gain nothing.
constexpr Long enhanced(Long value, Quality quality, float ratio) {
    return quality == Quality::common ? value : value + scaled(value, ratio);
}

/// The fame that one worn piece gives.
constexpr Long equipmentFame(Quality quality, Long level) {
    return enhanced(infoOf(quality).fame, quality, enhanceBonusRatio(level));
}

} // namespace morvane
