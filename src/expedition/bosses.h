// The boss that guards each area's sweeps. Nothing about it is drawn at random.
#pragma once

#include "state/records.h"

namespace morvane {

/// For an area from 1 to 150.
Data::MonsterData makeExpeditionBoss(int area);
/// The star stones that a win takes.
constexpr Long challengeCost(int area) {
    return area > 10 ? Long{100'000} * area : 0;
}

} // namespace morvane
