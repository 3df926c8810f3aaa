// The device's clocks, behind an interface so that a test can force a date, and the game's own reading of
// them, which never goes back.
#pragma once

#include "platform/date_time.h"

#include <optional>
#include <string>

namespace morvane {

class Clock {
public:
    virtual ~Clock() = default;

    /// The local date and time, which the player can set forward and back.
    virtual DateTime now() const = 0;
    /// The same moment in UTC: summer time does not move it, but setting the clock does.
    virtual DateTime universalNow() const = 0;
    /// Seconds since 1970 in UTC, for talking to servers.
    virtual Long unixSeconds() const = 0;
    /// Seconds that only ever grow, and go on growing while the machine sleeps.
    virtual double uptime() const = 0;
    /// Names the machine's present run, from its start to its shutdown: uptimes of the same run compare.
    /// Empty when it is not known.
    virtual std::string bootId() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime now() const override;
    DateTime universalNow() const override;
    Long unixSeconds() const override;
    double uptime() const override;
    std::string bootId() const override;
};

/// A local time that was kept without its UTC, taken to be as far from UTC as the device is now.
DateTime universalOf(const Clock& clock, DateTime local);

/// UTC as the game counts it, for the time up to which the record has been paid. It follows the device's
/// clock forward, but where that is set back, it goes on from where it was by the time that really passes, so
/// no stretch of time is counted twice.
class SteadyTime {
public:
    /// How far ahead of the device's clock the count may go on from a save: an absence pays no more than
    /// this, so what a clock that ran ahead paid is held back, and no more, however far ahead it ran.
    static constexpr double longestHoldBack = 24 * 60 * 60;

    explicit SteadyTime(const Clock& clock);

    DateTime now();
    /// The same count in the device's present zone: the day of every daily limit. Summer time and a flight
    /// move it, as they move the date on the device, but a clock set back does not.
    DateTime localNow();
    /// A save made at `time` has been read: from now on the time is never earlier than that, nor than the
    /// time since then where the save gives its uptime in this run of the machine. But it goes on from no
    /// later than `longestHoldBack` ahead of the device's clock. Gives the time at which the save counts as
    /// made: `time`, or that latest one when the save lies further ahead.
    DateTime reach(DateTime time, std::optional<double> uptime = std::nullopt);

private:
    const Clock& clock_;
    DateTime from_;     ///< A moment on this count ...
    double fromUptime_; ///< ... and the device's uptime then.
};

} // namespace morvane
