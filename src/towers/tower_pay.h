// What the two towers pay: for a floor that is won, and for a sweep.
#pragma once

#include "platform/numbers.h"
#include "platform/random.h"

namespace morvane {

/// The Desire tower pays in shares, each of star stones and of all three herbs.
struct DesirePay {
    /// For the win that leads to `nextFloor`, so the pay rises one win earlier than a sweep's does.
    static DesirePay ofWin(Long nextFloor);
    /// For the floors below the best one, which is one fewer than were won.
    static DesirePay ofSweep(Long bestFloor);

    Long starStones() const { return 100 * shares; }
    /// Of each kind.
    Long herbs() const { return 5 * shares; }
    void grant() const;

    Long shares = 0;
};

/// Endless fragments, raised by the tower adept's title. A win makes one draw.
Long fragmentsOfWin(Random& random, Long nextFloor);
Long fragmentsOfSweep(Long bestFloor);

} // namespace morvane
