// Turns the time between two frames into fixed steps, and tells a slow frame from an absence.
#pragma once

#include "platform/clock.h"

namespace morvane {

class FramePacer {
public:
    explicit FramePacer(const Clock& clock) : clock_(clock), lastLook_(clock.uptime()) {}

    /// Looks at the clock. True when so long has passed since the last look that the game was not running
    /// (the machine slept, or the process was stopped); that time is never made up for in steps.
    bool wasAbsent();
    /// The window means to look again in so many seconds. Until then the time is a planned sleep, which the
    /// steps make up for in full: only what a look comes later than that is a slow frame.
    void willLookIn(double seconds) { plannedLook_ = clock_.uptime() + seconds; }
    /// The steps that are due as of the last look.
    int takeSteps();
    /// The time since the last look that is not yet a whole step.
    double secondsOwed() const { return secondsOwed_; }

private:
    const Clock& clock_;
    double lastLook_;
    double plannedLook_ = 0;
    double secondsOwed_ = 0;
};

} // namespace morvane
