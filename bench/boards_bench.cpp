// Each board's query over 100,000 players, from the game's call to its rows: client, HTTP, SQLite and back.
#include "board_crowd.h"
#include "smallest.h"
#include "support/test_client.h"

#include <benchmark/benchmark.h>

namespace morvane {
namespace {

TestService& crowdedService() {
    static TestService service;
    [[maybe_unused]] static const auto filled =
        service.sql(bench::boardCrowd, {bench::least<Long>(100'000, 5'000)});
    return service;
}

Query ranked() {
    return Query("UPData").whereNotEqual("Lv", -1).whereLess("Day", 106386623);
}

Query byPet(Query query) {
    return query.descending("BBPinZhi").descending("BBChengZhang").descending("updatedAt");
}

void board(benchmark::State& state, const Query& query) {
    TestClient client(crowdedService());
    for ([[maybe_unused]] auto iteration : state) {
        const BackendRows rows = client.await(client.services().backend.find(query));
        if (std::ssize(rows) != query.maxRows) state.SkipWithError("The board is not full");
    }
}

void inRealMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(board, age, ranked().descending("Day").limit(50))->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(board, pets, byPet(ranked()).limit(50))->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(board, petReward, byPet(Query("UPData").whereNotEqual("Lv", -1)).limit(10))
    ->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(board, clone,
                  ranked().descending("worldBossPersent").ascending("worldBossKillTime").limit(1000))
    ->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(board, cloneClaim, ranked().descending("worldBossPersent").limit(1000))
    ->Apply(inRealMilliseconds);
BENCHMARK_CAPTURE(board, sharedBoss, ranked().descending("worldBoss2Dmg").limit(1000))
    ->Apply(inRealMilliseconds);

} // namespace
} // namespace morvane
