// Everything that a person could do to the screen in front of them.
#pragma once

#include "support/soak/curiosity.h"
#include "support/window/play_driver.h"

namespace morvane {

struct ScreenMoves {
    std::vector<Move> taps; ///< One for each control that is shown, switched on and not behind a modal layer.
    std::vector<Move> others; ///< Scrolling, typing, Esc and Enter.
};

/// The moves are good until the window next changes. A field is given one of `texts`.
ScreenMoves movesOnScreen(PlayDriver& game, Random& chance, std::span<const std::string> texts);

/// The name of the layer in front; "" when there is none.
std::string frontName(PlayDriver& game);

} // namespace morvane
