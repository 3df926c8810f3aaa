// Saves from which to start a long run of play.
#pragma once

#include "platform/random.h"

namespace morvane {

enum class Stage {
    early,  ///< A new game.
    middle, ///< Every panel is open, and the stocks are small enough to run out.
    late,   ///< A veteran with full bags, 15-digit amounts and most of the world behind it.
};

/// Brings the live record of a new game to a stage. What the bags hold is left to chance.
void advanceTo(Stage stage, Random& chance);

} // namespace morvane
