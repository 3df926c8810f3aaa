// The game saves on its main thread after every tick and every kill, so a full save must cost under 1 ms.
#include "state/player_save_progress.h"
#include "state/save/save_codec.h"
#include "support/full_save.h"
#include "support/test_game.h"

#include <benchmark/benchmark.h>

namespace morvane {
namespace {

void encodeFullSave(benchmark::State& state) {
    const TestGame game;
    const Data::PlayerSaveData save = fullSave();
    for ([[maybe_unused]] auto run : state) {
        validate(save, PlayerSaveProgress::single->slotsNeeded);
        benchmark::DoNotOptimize(encodeSave(save));
    }
    state.counters["bytes"] = f64(encodeSave(save).size());
}
BENCHMARK(encodeFullSave)->Unit(benchmark::kMicrosecond);

void decodeFullSave(benchmark::State& state) {
    const TestGame game;
    const std::string bytes = encodeSave(fullSave());
    for ([[maybe_unused]] auto run : state)
        benchmark::DoNotOptimize(decodeSave(bytes, PlayerSaveProgress::single->slotsNeeded));
}
BENCHMARK(decodeFullSave)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace morvane
