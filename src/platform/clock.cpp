#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

namespace morvane {
namespace {

timespec read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time;
}

DateTime calendarOf(const std::tm& time, Long nanoseconds) {
    const Long milliseconds = nanoseconds / 1'000'000;
    return DateTime(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                    time.tm_sec)
        .plusSeconds(f64(milliseconds) / 1000);
}

// Zones lie whole minutes apart, so the two readings of the clock need not fall in the same millisecond.
double zoneSecondsAhead(const Clock& clock) {
    return std::round(clock.now().secondsSince(clock.universalNow()) / 60) * 60;
}

} // namespace

DateTime SystemClock::now() const {
    const timespec time = read(CLOCK_REALTIME);
    std::tm local{};
    localtime_r(&time.tv_sec, &local);
    return calendarOf(local, time.tv_nsec);
}

DateTime SystemClock::universalNow() const {
    const timespec time = read(CLOCK_REALTIME);
    std::tm universal{};
    gmtime_r(&time.tv_sec, &universal);
    return calendarOf(universal, time.tv_nsec);
}

Long SystemClock::unixSeconds() const {
    return read(CLOCK_REALTIME).tv_sec;
}

double SystemClock::uptime() const {
    const timespec time = read(CLOCK_BOOTTIME);
    return f64(time.tv_sec) + f64(time.tv_nsec) / 1e9;
}

DateTime universalOf(const Clock& clock, DateTime local) {
    return local.plusSeconds(-zoneSecondsAhead(clock));
}

// Empty where the system does not tell it; then no saved uptime is trusted.
std::string SystemClock::bootId() const {
    static const std::string id = [] {
        std::string line;
        std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), line);
        return line;
    }();
    return id;
}

SteadyTime::SteadyTime(const Clock& clock)
    : clock_(clock), from_(clock.universalNow()), fromUptime_(clock.uptime()) {}

// Counted from one moment at a time, so that rounding each reading to the millisecond adds up to nothing.
DateTime SteadyTime::now() {
    const double uptime = clock_.uptime();
    const DateTime steady = from_.plusSeconds(uptime - fromUptime_);
    const DateTime device = clock_.universalNow();
    if (device < steady) return steady;
    from_ = device;
    fromUptime_ = uptime;
    return device;
}

DateTime SteadyTime::localNow() {
    return now().plusSeconds(zoneSecondsAhead(clock_));
}

// A clock put right after it ran a year ahead, or a save stamped in a later century, would otherwise hold the
// count, and every absence with it, for as long as it was ahead.
DateTime SteadyTime::reach(DateTime time, std::optional<double> uptime) {
    const double present = clock_.uptime();
    const double then = uptime && *uptime <= present ? *uptime : present;
    const DateTime made =
        std::min(time, clock_.universalNow().plusSeconds(longestHoldBack - (present - then)));
    if (now() < made.plusSeconds(present - then)) {
        from_ = made;
        fromUptime_ = then;
    }
    return made;
}

} // namespace morvane
