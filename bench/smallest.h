// The smallest run of the benchmarks, which the check makes so that none of them can rot: with
// MORVANE_BENCH_SMALLEST set (to anything but 0) each family runs at its smallest size only, and crowds,
// records and durations shrink to the least that still goes through every path. Its figures measure nothing.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace morvane::bench {

/// Whether this is the smallest run.
inline bool smallestRun() {
    static const bool smallest = [] {
        const char* given = std::getenv("MORVANE_BENCH_SMALLEST");
        return given != nullptr && *given != '\0' && std::string_view(given) != "0";
    }();
    return smallest;
}

/// The full size for measuring, or the least one in the smallest run.
template <typename Size>
Size least(Size full, Size smallest) {
    return smallestRun() ? smallest : full;
}

/// A family of sizes, of which the smallest run takes only the least.
template <std::int64_t... sizes>
void sized(benchmark::internal::Benchmark* benchmark) {
    if (smallestRun())
        benchmark->Arg(std::min({sizes...}));
    else
        (benchmark->Arg(sizes), ...);
}

} // namespace morvane::bench
