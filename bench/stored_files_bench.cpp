// Fetching a stored file of the largest size, as a player's game does at each start that finds a newer cloud
// save: the bytes come out of the database once, and are handed on without a copy.
#include "services/server/operations/call.h"
#include "services/server/operations/stored_files.h"
#include "services/server/storage/schema.h"
#include "support/test_device.h"

#include <benchmark/benchmark.h>

#include <string>

namespace morvane {
namespace {

void fetchLargestFile(benchmark::State& state) {
    const TemporaryFolder folder;
    server::Database database(folder.path() + "/db");
    server::createTables(database);
    const server::Call call{.database = database, .unixSeconds = 0, .stamp = 0, .userId = "player"};
    const std::string objectId =
        server::storeFile(call, "save", std::string(server::largestFile, 's')).at("objectId");
    // In the pieces that a caller takes it in.
    constexpr std::size_t piece = 128 * 1024;
    for ([[maybe_unused]] auto run : state) {
        const server::StoredFile file = server::findFile(call, objectId);
        for (std::size_t at = 0; at < file.length; at += piece)
            benchmark::DoNotOptimize(server::readFile(database, file, at, piece));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * server::largestFile));
}
BENCHMARK(fetchLargestFile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace morvane
