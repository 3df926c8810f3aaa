#include "platform/clock.h"

#include <ctime>

namespace morvane {
namespace {

timespec read(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time;
}

} // namespace

DateTime SystemClock::now() const {
    const timespec time = read(CLOCK_REALTIME);
    std::tm local{};
    localtime_r(&time.tv_sec, &local);
    const Long milliseconds = time.tv_nsec / 1'000'000;
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec)
        .plusSeconds(f64(milliseconds) / 1000);
}

Long SystemClock::unixSeconds() const {
    return read(CLOCK_REALTIME).tv_sec;
}

double SystemClock::uptime() const {
    const timespec time = read(CLOCK_BOOTTIME);
    return f64(time.tv_sec) + f64(time.tv_nsec) / 1e9;
}

} // namespace morvane
