// A local calendar date and time of day, from year 1 to year 9999, to the millisecond. It knows no time
// zone: a day always has 24 hours.
#pragma once

#include "platform/numbers.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

class DateTime {
public:
    struct Fields {
        int year, month, day, hour, minute, second, millisecond;
        int weekday; ///< 1 for Monday to 7 for Sunday.
    };

    /// The earliest date-time, 0001-01-01 00:00:00, which is never today.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads the form that text() writes; the milliseconds may be left out.
    static std::optional<DateTime> parse(std::string_view text);
    /// "2026-01-31T20:15:00.000"
    std::string text() const;

    Fields fields() const;
    /// The midnight that began this day.
    DateTime date() const;

    /// Rounds to the millisecond and stops at the ends of the calendar.
    DateTime plusSeconds(double seconds) const;
    DateTime plusHours(double hours) const { return plusSeconds(hours * 3600); }
    DateTime plusDays(double days) const { return plusHours(days * 24); }
    /// Negative when `earlier` is the later one.
    double secondsSince(DateTime earlier) const { return f64(milliseconds_ - earlier.milliseconds_) / 1000; }

    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr)

private:
    Long milliseconds_ = 0;
};

} // namespace morvane
