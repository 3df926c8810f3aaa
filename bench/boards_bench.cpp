// Each board's query over 100,000 players, from the game's call to its rows: client, HTTP, SQLite and back.
#include "support/test_client.h"

#include <benchmark/benchmark.h>

namespace morvane {
namespace {

// Half of the players have tried the bosses, and half of those killed the clone, so the boards have long
// ties.
constexpr const char* crowd = R"(
    WITH RECURSIVE players(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM players WHERE n < 100000)
    INSERT INTO UPData SELECT
        printf('%024x', n), n, printf('%024d', n), '道友' || n % 1000, iif(n % 500, n % 300 + 1, -1), n * 977,
        9, 9, 9, n * 7919 % 1000003, n * 104729, n * 7907, n * 1299709, n % 150, n % 90, n % 60, n % 12, n % 100,
        n % 5, n % 977 / 7.0, '小青龙', '<color=#FF0000>深渊伯爵征服者</color>', '非VIP',
        iif(n % 2, n % 797 / 10.0, NULL), iif(n % 2, min(100, n % 200), NULL), iif(n % 2, 'true', NULL),
        iif(n % 2, n * 15485863 % 1000000007, NULL)
    FROM players)";

TestService& crowdedService() {
    static TestService service;
    [[maybe_unused]] static const auto filled = service.sql(crowd);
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
