#include "shell/frame_schedule.h"

#include <algorithm>
#include <cmath>

namespace morvane {

int FrameSchedule::afterFrame(double secondsUntilDue) {
    if (quickFramesLeft_ > 0 && --quickFramesLeft_ > 0) return quickMilliseconds;
    if (!(secondsUntilDue > 0)) return frameMilliseconds;
    // Rounded up, so that the step is due when the frame comes.
    const double milliseconds = std::ceil(secondsUntilDue * 1000);
    return static_cast<int>(std::min(milliseconds, double{stillMilliseconds}));
}

int FrameSchedule::afterTap() {
    quickFramesLeft_ = quickFrames;
    return quickMilliseconds;
}

} // namespace morvane
