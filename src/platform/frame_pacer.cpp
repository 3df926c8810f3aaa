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
    const double slept = std::max(std::min(plannedLook_, now) - last, 0.0);
    secondsOwed_ = std::min(secondsOwed_ + passed, slept + longestCatchUp);
    return false;
}

int FramePacer::takeSteps() {
    const int steps = truncated<int>(secondsOwed_ / f64(stepSeconds));
    secondsOwed_ -= steps * f64(stepSeconds);
    return steps;
}

} // namespace morvane
