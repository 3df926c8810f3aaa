// When the window next steps the game. An idle game is left open for hours, so it wakes only as often as the
// screen needs: every frame while something moves, and otherwise when the game's next step that matters
// falls due, but once a second at least, for what creeps on a still page. Each frame takes all the steps
// that fell due meanwhile, in order, and the game is told of each wait, so that it plays the same whatever
// the waits.
#pragma once

namespace morvane {

class FrameSchedule {
public:
    /// Two steps of the game to a frame: nothing on screen moves faster, and it halves the wake-ups.
    static constexpr int frameMilliseconds = 33;
    /// The cultivation timer lights one of its five lights a second, and nothing on a still page creeps
    /// faster. It has to stay well below the five seconds that make an absence.
    static constexpr int stillMilliseconds = 1000;
    /// For a moment after a tap every step is taken as it falls due, since each answer that a task awaits
    /// costs one.
    static constexpr int quickMilliseconds = 5;
    static constexpr int quickFrames = 30;

    /// The milliseconds to wait after a frame, given the game's `secondsUntilDue()`.
    int afterFrame(double secondsUntilDue);
    /// The same after a tap, which brings on the quick frames.
    int afterTap();

private:
    int quickFramesLeft_ = 0;
};

} // namespace morvane
