// Sweeping a tower: the pay of the floors below the best one, without a fight. A sweep spends its price even
// when there is no floor to pay for.
#pragma once

#include <string>

namespace morvane {

/// Why a sweep of the tower would take nothing now; empty when it would pay.
std::string_view desireSweepRefusal();
std::string_view endlessSweepRefusal();

// Both return what to tell the player.
std::string sweepDesireTower();
std::string sweepEndlessTower();

} // namespace morvane
