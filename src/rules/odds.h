// The ladder behind every roll of a fight. Critical hits, speed and dodging depend only on how a fighter's
// base compares with the opponent's, never on its size.
#pragma once

#include "platform/numbers.h"

namespace morvane {

struct Odds {
    float criticalPercent;
    float speedAdd; ///< Seconds added to the fighter's turn timer.
    float dodgePercent;
};

/// Two bases of 0 stand on the best rung. Only the middle rung compares whole numbers.
constexpr Odds oddsOf(Long own, Long opposing) {
    const auto reaches = [=](float ratio) { return f32(opposing) * ratio <= f32(own); };
    if (reaches(4)) return {80, 0.9f, 50};
    if (reaches(2)) return {60, 0.8f, 30};
    if (reaches(1.5f)) return {40, 0.6f, 20};
    if (own >= opposing) return {25, 0.3f, 10};
    if (reaches(0.6f)) return {10, 0.2f, 8};
    if (reaches(0.3f)) return {5, 0.1f, 5};
    return {1, 0.05f, 1};
}

} // namespace morvane
