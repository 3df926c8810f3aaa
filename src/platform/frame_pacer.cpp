#include "platform/frame_pacer.h"

#include "platform/engine.h"

#include <algorithm>
#include <utility>

namespace morvane {
namespace {

/// The shortest absence that earns anything.
constexpr double absenceSeconds = 5;
/// After a slow frame the game catches up this much beyond the planned sleep and drops the rest, so that it
/// cannot fall ever further behind.
constexpr double longestCatchUp = 0.5;

} // namespace

bool FramePacer::wasAbsent() {
    const double now = clock_.uptime();
    const double last = std::exchange(lastLook_, now);
    const double passed = now - last;
    if (passed >= absenceSeconds) return true;
    // What the window planned to sleep of that time is owed in full. Of the rest, which a slow frame took,
    // the game catches up only a little, but never drops what an earlier look owed.
    const double planned = std::max(std::min(plannedLook_ - last, passed), 0.0);
    const double late = passed - planned;
    secondsOwed_ = std::min(secondsOwed_ + late, std::max(secondsOwed_, longestCatchUp)) + planned;
    return false;
}

int FramePacer::takeSteps() {
    const int steps = truncated<int>(secondsOwed_ / f64(stepSeconds));
    secondsOwed_ -= steps * f64(stepSeconds);
    return steps;
}

} // namespace morvane
