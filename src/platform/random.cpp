/*
 * Advances a 64-bit state once per draw and scales the top 32 bits of the mixed result to the
 * range asked for.
 */
#include "platform/random.h"

#include "platform/numbers.h"

#include <algorithm>

namespace morvane {

int SeededRandom::range(int low, int high) {
    // Widened because high - low can overflow an int. An empty range gets width 0 but still uses
    // up a draw.
    const auto width = static_cast<std::uint64_t>(std::max<Long>(Long{high} - low, 0));
    return static_cast<int>(low + static_cast<Long>(next() * width >> 32));
}

float SeededRandom::range(float low, float high) {
    constexpr double largestShare = (1 << 24) - 1;
    // The top 24 bits over 2^24 - 1 reach both 0 and 1, so both ends can come up.
    const double share = (next() >> 8) / largestShare;
    return f32(f64(low) + (f64(high) - f64(low)) * share);
}

std::uint32_t SeededRandom::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

} // namespace morvane
