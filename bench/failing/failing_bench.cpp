// Benchmarks that fail, each in its own way, for the tests that a failing benchmark fails the run of
// morvane-bench's own main.
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

namespace {

void stopsWithAnError(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) state.SkipWithError("No answer");
}
BENCHMARK(stopsWithAnError);

void failsACheck(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) EXPECT_EQ(1 + 1, 3);
}
BENCHMARK(failsACheck);

void passes(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(1 + 1);
}
BENCHMARK(passes);

} // namespace
