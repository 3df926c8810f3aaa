/*
 * Converts between calendar fields and one count of milliseconds from the start of year 1, which
 * is all that a DateTime stores. The constructor and parse turn fields into the count, and fields
 * and text turn it back. Results beyond either end of the calendar are clamped to that end.
 */
#include "platform/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace morvane {
namespace {

namespace chrono = std::chrono;

constexpr Long millisecondsPerDay = 86'400'000;
constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
constexpr Long lastMillisecond =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - firstDay).count() * millisecondsPerDay - 1;

int numberAt(std::string_view text, std::size_t start, std::size_t digits) {
    // Stays 0 where no number can be read; parse notices, because the text then does not come back
    // the same.
    int number = 0;
    std::from_chars(text.data() + start, text.data() + start + digits, number);
    return number;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // A day past the end of its month runs on into the next: 30 February 2026 becomes 2 March. A
    // month outside 1 to 12 has no such meaning, so parse turns it away beforehand.
    const Long days = (chrono::sys_days(chrono::year(year) / month / day) - firstDay).count();
    const Long seconds = (Long{hour} * 60 + minute) * 60 + second;
    milliseconds_ = std::clamp<Long>(days * millisecondsPerDay + seconds * 1000, 0, lastMillisecond);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    // Only these lengths, without and with milliseconds, have characters at all the fixed
    // positions read below.
    if (text.size() != 19 && text.size() != 23) return std::nullopt;
    const int month = numberAt(text, 5, 2);
    if (month < 1 || month > 12) return std::nullopt;
    DateTime time(numberAt(text, 0, 4), month, numberAt(text, 8, 2), numberAt(text, 11, 2),
                  numberAt(text, 14, 2), numberAt(text, 17, 2));
    if (text.size() == 23) time = time.plusSeconds(numberAt(text, 20, 3) / 1000.0);
    // Whatever is no real date, such as 30 February, does not come back as it was written.
    return time.text().starts_with(text) ? std::optional(time) : std::nullopt;
}

std::string DateTime::text() const {
    const Fields at = fields();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", at.year, at.month, at.day, at.hour,
                       at.minute, at.second, at.millisecond);
}

DateTime::Fields DateTime::fields() const {
    const chrono::sys_days day = firstDay + chrono::days(milliseconds_ / millisecondsPerDay);
    const chrono::year_month_day calendar(day);
    // For 20:15 this is 72,900,000: divided by 3,600,000 it gives hour 20, and 1215 whole minutes
    // leave minute 15.
    const int time = static_cast<int>(milliseconds_ % millisecondsPerDay);
    return {.year = static_cast<int>(calendar.year()),
            .month = static_cast<int>(static_cast<unsigned>(calendar.month())),
            .day = static_cast<int>(static_cast<unsigned>(calendar.day())),
            .hour = time / 3'600'000,
            .minute = time / 60'000 % 60,
            .second = time / 1000 % 60,
            .millisecond = time % 1000,
            .weekday = static_cast<int>(chrono::weekday(day).iso_encoding())};
}

DateTime DateTime::date() const {
    DateTime midnight;
    midnight.milliseconds_ = milliseconds_ - milliseconds_ % millisecondsPerDay;
    return midnight;
}

DateTime DateTime::plusSeconds(double seconds) const {
    // Rounded before it is added, so 0.0004 seconds moves nothing. Counts within the calendar stay
    // below 2^53, so a double holds them exactly.
    const double moved = f64(milliseconds_) + std::round(seconds * 1000);
    DateTime time;
    time.milliseconds_ = std::clamp<Long>(truncated(moved), 0, lastMillisecond);
    return time;
}

} // namespace morvane
