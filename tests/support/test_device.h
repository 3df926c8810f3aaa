// The outside world as a test wants it: a clock that is set by hand, draws that can be forced, a log that
// can be read, and a data folder that is thrown away.
#pragma once

#include "platform/engine.h"

#include <deque>
#include <string>
#include <vector>

namespace morvane {

class ManualClock final : public Clock {
public:
    DateTime now() const override { return universalNow().plusHours(hoursAhead_); }
    DateTime universalNow() const override { return setTo_.plusSeconds(sinceSet_); }
    Long unixSeconds() const override { return truncated(universalNow().secondsSince(DateTime(1970, 1, 1))); }
    double uptime() const override { return uptime_; }
    std::string bootId() const override { return "run " + std::to_string(runs_); }

    /// Time passes without the game being stepped, as when the machine sleeps.
    void advance(double seconds);
    /// Time passes whose steps the test runs itself: the date moves, and the game's pacer sees nothing.
    void passInPlay(double seconds) { sinceSet_ += seconds; }
    /// Time passes, as with advance(), until the clock shows this local time.
    void passUntil(DateTime time) { advance(time.secondsSince(now())); }
    /// The player sets the clock to this local time; no time passes.
    void set(DateTime time);
    /// Summer time begins or ends, or the device moves to another zone: the local time moves, UTC does not.
    void setHoursAheadOfUtc(double hours) { hoursAhead_ = hours; }
    /// The machine starts anew; no time passes.
    void reboot() {
        ++runs_;
        uptime_ = 0;
    }
    /// The machine is put back to an image of itself, taken when its uptime was this much lower; the run
    /// keeps its name, and the date is as the clock says.
    void restoreImage(double secondsEarlier) { uptime_ -= secondsEarlier; }

private:
    DateTime setTo_{2026, 3, 2, 12}; ///< In UTC.
    double hoursAhead_ = 0;
    int runs_ = 1;
    double sinceSet_ = 0;
    double uptime_ = 0;
};

/// Seeded draws, unless the test has said what comes next.
class ScriptedRandom final : public Random {
public:
    enum class Luck { seeded, lowest, highest };
    struct Draw {
        double low, high;
        bool operator==(const Draw&) const = default;
    };

    int range(int low, int high) override;
    float range(float low, float high) override;

    void seed(std::uint64_t seed) { seeded_ = SeededRandom(seed); }

    std::deque<double> next;  ///< The next results, before any other rule.
    Luck luck = Luck::seeded; ///< What is drawn once `next` is used up.
    bool recording = false;
    std::vector<Draw> draws; ///< The ranges asked for while recording.

private:
    template <class Number>
    Number draw(Number low, Number high, Number highest);

    SeededRandom seeded_{1};
};

class MemoryLog final : public Log {
public:
    void write(std::string_view line) override { text.append(line).append("\n"); }

    std::string text;
};

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace morvane
