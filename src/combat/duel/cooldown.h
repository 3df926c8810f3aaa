// The wait of an effect that repeats. It is only asked when the character acts, so the effect comes with the
// first action after its period, and the time beyond the period is lost.
#pragma once

#include "platform/masked.h"

namespace morvane {

class Cooldown {
public:
    void advance(float seconds) { waited_ += seconds; }
    bool elapsed(float periodSeconds) const { return waited_ > periodSeconds; }
    void restart() { waited_ = 0; }

    /// Starts over if the period has elapsed, and says whether it had.
    bool fires(float periodSeconds) {
        if (!elapsed(periodSeconds)) return false;
        restart();
        return true;
    }

private:
    MaskedFloat waited_;
};

} // namespace morvane
