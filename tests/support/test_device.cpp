/*
 * Gives tests a clock, a source of draws and a data folder that they control. The clock keeps a
 * UTC base and the seconds since it was set, with uptime counted apart; a draw takes the next
 * forced value, and falls back on luck once none is left.
 */
#include "support/test_device.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace morvane {

void ManualClock::advance(double seconds) {
    sinceSet_ += seconds;
    uptime_ += seconds;
}

void ManualClock::set(DateTime time) {
    // The given time is local and the base is UTC: 12:00 with an offset of 8 hours is kept as
    // 04:00.
    setTo_ = time.plusHours(-hoursAhead_);
    sinceSet_ = 0;
}

int ScriptedRandom::range(int low, int high) {
    // For integers the top is exclusive: range(0, 5) accepts a forced 0 to 4, and range(3, 3)
    // accepts 3.
    return draw(low, high, std::max(low, high - 1));
}

float ScriptedRandom::range(float low, float high) {
    return draw(low, high, high);
}

template <class Number>
Number ScriptedRandom::draw(Number low, Number high, Number highest) {
    if (recording) draws.push_back({f64(low), f64(high)});
    if (next.empty())
        return luck == Luck::seeded ? seeded_.range(low, high) : luck == Luck::lowest ? low : highest;
    const auto forced = static_cast<Number>(next.front());
    next.pop_front();
    if (forced < low || forced > highest) throw std::logic_error("A forced draw lies outside its range");
    return forced;
}

// A folder in memory where there is one: tests save thousands of times, and each save waits for the disk.
TemporaryFolder::TemporaryFolder() {
    namespace fs = std::filesystem;
    for (const fs::path& parent : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
        path_ = parent / "morvane-XXXXXX";
        // mkdtemp() replaces the X's in path_ itself; when it fails, the next parent is tried.
        if (mkdtemp(path_.data())) return;
    }
    throw std::runtime_error("No temporary folder can be made");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace morvane
