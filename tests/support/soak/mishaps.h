// What befalls a game from outside: the clock, the window system, the network, the operator and the disk.
#pragma once

#include "support/soak/curiosity.h"
#include "support/window/play_driver.h"

namespace morvane {

/// Noon of an early day of the world-boss event.
DateTime duringTheEvent();

/// What may happen between any two taps.
std::vector<Move> mishapsInPlay(PlayDriver& game, Random& chance);
/// What may happen while the game is closed.
std::vector<Move> mishapsWhileClosed(PlayDriver& game);
/// The service comes back, and its operator lifts whatever would keep the player out for good.
void relent(TestService& service);

} // namespace morvane
