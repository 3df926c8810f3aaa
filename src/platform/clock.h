// The device's clocks, behind an interface so that a test can force a date.
#pragma once

#include "platform/date_time.h"

namespace morvane {

class Clock {
public:
    virtual ~Clock() = default;

    /// The local date and time, which the player can set forward and back.
    virtual DateTime now() const = 0;
    /// Seconds since 1970 in UTC, for talking to servers.
    virtual Long unixSeconds() const = 0;
    /// Seconds that only ever grow, and go on growing while the machine sleeps.
    virtual double uptime() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime now() const override;
    Long unixSeconds() const override;
    double uptime() const override;
};

} // namespace morvane
