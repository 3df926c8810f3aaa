// How a hosted service holds against callers who mean it harm: a flood of sign-ins, wrong passwords from
// several addresses, and a guest who stores without end. Every caller is on the loopback network, from
// 127.0.0.2 upward, and each run stops by itself.
#include "services/server/service.h"
#include "support/caller_from.h"
#include "support/test_device.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace morvane {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

const wire::Json board{{"class", "UPData"},
                       {"where", {{{"key", "Lv"}, {"test", "notEqual"}, {"value", -1}}}},
                       {"order", {{{"key", "Day"}, {"descending", true}}}},
                       {"limit", 50}};

struct Hosted {
    Hosted() : service({.databasePath = folder.path() + "/db", .threads = 32}, log) {}

    CallerFrom from(int lastByte) const { return {service.address(), lastByte}; }

    /// The database and its journal.
    double megabytesOnDisk() const {
        std::uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) bytes += file.file_size();
        return static_cast<double>(bytes) / (1024 * 1024);
    }

    TemporaryFolder folder;
    ConsoleLog log;
    server::Service service;
};

/// Runs `ask` every `gap` until `end`, and gives the longest that it took, in milliseconds.
template <class Ask>
double worstOf(Ask ask, milliseconds gap, Clock::time_point end, std::atomic<int>& failures) {
    double worst = 0;
    for (Clock::time_point next = Clock::now(); next < end; next += gap) {
        std::this_thread::sleep_until(next);
        const Clock::time_point start = Clock::now();
        if (!ask()) ++failures;
        worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return worst;
}

// 200 callers from 20 addresses sign in with their right passwords as fast as they are answered, which is the
// costliest that they can do: a wrong one would soon lock them out. Meanwhile a player reads a board five
// times a second, and once a second a player signs in from an address that has not signed in for a while.
void signInFlood(benchmark::State& state) {
    constexpr int addresses = 20, callersPerAddress = 10;
    const Hosted hosted;
    for (int address = 0; address < addresses; ++address)
        hosted.from(2 + address).registerAs("洪水" + std::to_string(address), "open sesame");
    CallerFrom reader = hosted.from(100);
    reader.becomeGuest();
    hosted.from(101).registerAs("旅人", "open sesame");

    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<bool> stopping = false;
        std::atomic<long> hashed = 0, turnedAway = 0, other = 0;
        std::vector<std::thread> flood;
        flood.reserve(addresses * callersPerAddress);
        for (int caller = 0; caller < addresses * callersPerAddress; ++caller)
            flood.emplace_back([&, address = caller % addresses] {
                const CallerFrom flooder = hosted.from(2 + address);
                const wire::Json body{{"name", "洪水" + std::to_string(address)},
                                      {"password", "open sesame"}};
                while (!stopping) {
                    const int status = flooder.post("/api/accounts/sign-in", body).status;
                    ++(status == 200 ? hashed : status == 503 ? turnedAway : other);
                }
            });
        std::this_thread::sleep_for(seconds(2));
        const Clock::time_point start = Clock::now(), end = start + seconds(10);
        std::atomic<int> failures = 0;
        double worstSignIn = 0;
        std::thread player([&, lastByte = 102]() mutable {
            worstSignIn = worstOf(
                [&] {
                    return hosted.from(lastByte++)
                               .post("/api/accounts/sign-in", {{"name", "旅人"}, {"password", "open sesame"}})
                               .status == 200;
                },
                milliseconds(1000), end, failures);
        });
        const double worstBoard = worstOf([&] { return reader.post("/api/rows/find", board).status == 200; },
                                          milliseconds(200), end, failures);
        player.join();
        const double flooded = std::chrono::duration<double>(Clock::now() - start).count() + 2;
        stopping = true;
        for (std::thread& flooder : flood) flooder.join();
        state.counters["worst board read ms"] = worstBoard;
        state.counters["worst sign-in ms"] = worstSignIn;
        state.counters["player failures"] = failures.load();
        state.counters["flood hashed /s"] = static_cast<double>(hashed.load()) / flooded;
        state.counters["flood turned away /s"] = static_cast<double>(turnedAway.load()) / flooded;
        state.counters["flood other"] = static_cast<double>(other.load());
    }
}
BENCHMARK(signInFlood)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Five addresses guess the owner's password twice each; then the owner signs in, and a sixth address guesses
// on name after name until it is refused.
void guessedPasswords(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        const Hosted hosted;
        hosted.from(2).registerAs("旅人", "open sesame");
        int wrong = 0;
        for (int guesser = 3; guesser < 8; ++guesser)
            for (int guess = 0; guess < 2; ++guess)
                wrong += hosted.from(guesser)
                             .post("/api/accounts/sign-in", {{"name", "旅人"}, {"password", "a guess"}})
                             .status == 401;
        state.ResumeTiming();
        const int owner = hosted.from(2)
                              .post("/api/accounts/sign-in", {{"name", "旅人"}, {"password", "open sesame"}})
                              .status;
        state.PauseTiming();
        int refusedAt = 0;
        for (int guess = 1; refusedAt == 0 && guess <= 20; ++guess)
            if (hosted.from(8)
                    .post("/api/accounts/sign-in",
                          {{"name", guess % 2 ? "旅人" : "路人" + std::to_string(guess)},
                           {"password", "a guess"}})
                    .status == 429)
                refusedAt = guess;
        state.counters["wrong answered 401"] = wrong;
        state.counters["owner's status"] = owner;
        state.counters["guesser refused at try"] = refusedAt;
        state.ResumeTiming();
    }
}
BENCHMARK(guessedPasswords)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A guest stores the largest files for 20 s, and removes them whenever the player's quota is full.
void storingGuest(benchmark::State& state) {
    const std::string largest(4 * 1024 * 1024, 'x');
    for ([[maybe_unused]] auto iteration : state) {
        const Hosted hosted;
        CallerFrom guest = hosted.from(2);
        guest.becomeGuest();
        const double before = hosted.megabytesOnDisk();
        int stored = 0, refused = 0;
        std::vector<std::string> held;
        for (const Clock::time_point end = Clock::now() + seconds(20); Clock::now() < end;) {
            const CallerFrom::Answer answer = guest.store(largest);
            if (answer.status == 200) {
                ++stored;
                held.push_back(answer.json().at("objectId"));
                continue;
            }
            ++refused;
            for (const std::string& file : held) guest.post("/api/files/remove", {{"objectId", file}});
            held.clear();
        }
        state.counters["stored MB"] = stored * 4;
        state.counters["refused"] = refused;
        state.counters["database grew MB"] = hosted.megabytesOnDisk() - before;
    }
}
BENCHMARK(storingGuest)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace morvane
