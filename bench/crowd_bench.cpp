// How long a player waits for an answer while a crowd of slow callers holds connections to a hosted
// service: 200 from addresses of their own and 40 from one address, each sending a byte every 2 s.
#include "services/server/service.h"
#include "smallest.h"
#include "support/slow_callers.h"
#include "support/test_device.h"
#include "support/test_transport.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace morvane {
namespace {

void answerDuringASlowCrowd(benchmark::State& state) {
    TemporaryFolder folder;
    ConsoleLog log;
    const server::Service service({.databasePath = folder.path() + "/db", .threads = 32}, log);
    const int port = std::stoi(service.address().substr(service.address().rfind(':') + 1));
    HttpRequest announcement{service.address() + "/api/announcement",
                             {{"Content-Type", "application/json"}},
                             R"({"template":"marquee"})"};
    announcement.timeoutSeconds = 300;
    int held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const SlowCallers crowd(port,
                                {.spreadOver = bench::least(200, 8), .fromOneAddress = bench::least(40, 4)});
        std::this_thread::sleep_for(
            std::chrono::milliseconds(bench::least(2500, 2100))); // Each has trickled a byte more.
        state.ResumeTiming();
        if (fetch(announcement).value_or(HttpResponse()).status != 200) state.SkipWithError("No answer");
        held = crowd.held();
    }
    state.counters["slow callers held"] = held;
}
BENCHMARK(answerDuringASlowCrowd)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(bench::least(5, 1));

} // namespace
} // namespace morvane
