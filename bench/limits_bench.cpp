// How a hosted service holds against callers who mean it harm: a flood of sign-ins, one that brings a new
// address at every try, wrong passwords from several addresses, directly or through a proxy, and a guest who
// stores without end. Every caller is on the loopback network, from 127.0.0.2 upward (a proxy on this machine
// calls from 127.0.0.1), and each run stops by itself.
#include "services/server/service.h"
#include "smallest.h"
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
    explicit Hosted(std::vector<std::string> trustedProxies = {})
        : service({.databasePath = folder.path() + "/db",
                   .threads = 32,
                   .trustedProxies = std::move(trustedProxies)},
                  log) {}

    CallerFrom from(int lastByte) const { return {service.address(), lastByte}; }
    /// A caller from 203.0.113.`lastByte`, through a proxy on this machine, which names it as nginx does.
    CallerFrom throughProxy(int lastByte) const {
        CallerFrom proxied(service.address(), 1);
        proxied.forwardedFor = "203.0.113." + std::to_string(lastByte);
        return proxied;
    }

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
    constexpr int addresses = 20;
    const int callersPerAddress = bench::least(10, 2);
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
        std::this_thread::sleep_for(milliseconds(bench::least(2000, 200)));
        const Clock::time_point start = Clock::now(), end = start + milliseconds(bench::least(10'000, 1000));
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
// on name after name until it is refused. With an argument of 1 all of them come through a trusted proxy on
// this machine, and a caller that is no proxy guesses as the sixth does, naming a new address in an
// X-Forwarded-For of its own at every try; with 2 through a proxy that the service was not told of.
void guessedPasswords(benchmark::State& state) {
    const bool proxied = state.range(0) >= 1, trusted = state.range(0) == 1;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        const Hosted hosted(trusted ? std::vector<std::string>{"127.0.0.1"} : std::vector<std::string>{});
        const auto caller = [&](int lastByte) {
            return proxied ? hosted.throughProxy(lastByte) : hosted.from(lastByte);
        };
        caller(2).registerAs("旅人", "open sesame");
        int wrong = 0;
        for (int guesser = 3; guesser < 8; ++guesser)
            for (int guess = 0; guess < 2; ++guess)
                wrong += caller(guesser)
                             .post("/api/accounts/sign-in", {{"name", "旅人"}, {"password", "a guess"}})
                             .status == 401;
        state.ResumeTiming();
        const int owner =
            caller(2).post("/api/accounts/sign-in", {{"name", "旅人"}, {"password", "open sesame"}}).status;
        state.PauseTiming();
        const auto refusedAt = [&](auto guesser) {
            for (int guess = 1; guess <= 20; ++guess)
                if (guesser(guess)
                        .post("/api/accounts/sign-in",
                              {{"name", guess % 2 ? "旅人" : "路人" + std::to_string(guess)},
                               {"password", "a guess"}})
                        .status == 429)
                    return guess;
            return 0;
        };
        state.counters["wrong answered 401"] = wrong;
        state.counters["owner's status"] = owner;
        state.counters["guesser refused at try"] = refusedAt([&](int) { return caller(8); });
        if (trusted)
            state.counters["forger refused at try"] = refusedAt([&](int guess) {
                CallerFrom forger = hosted.from(9);
                forger.forwardedFor = "198.51.100." + std::to_string(guess);
                return forger;
            });
        state.ResumeTiming();
    }
}
BENCHMARK(guessedPasswords)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

/// Signs in as the game does: a 503 that says when to come back is tried again then, three times at most.
/// Gives the status at the end, and how long it all took in seconds.
std::pair<int, double> signInAsTheGame(const CallerFrom& player, const std::string& name) {
    const Clock::time_point start = Clock::now();
    CallerFrom::Answer answer;
    for (int retry = 0; retry <= 3; ++retry) {
        answer = player.post("/api/accounts/sign-in", {{"name", name}, {"password", "open sesame"}});
        if (answer.status != 503 || answer.retryAfter.empty()) break;
        if (retry < 3) std::this_thread::sleep_for(seconds(std::min(std::stoi(answer.retryAfter), 5)));
    }
    return {answer.status, std::chrono::duration<double>(Clock::now() - start).count()};
}

// 200 callers sign in with right passwords as fast as they are answered, each try from the next of 5,000
// addresses, so that every try looks like a quiet address's. Ten times, 1.5 s apart, a player signs in as the
// game does from the address that it signed in from before, and a newcomer from an address never seen.
void rotatingSignInFlood(benchmark::State& state) {
    constexpr int accounts = 20, addresses = 5000, firstAddress = 256;
    const int flooders = bench::least(200, 8), tries = bench::least(10, 2), apart = bench::least(1500, 300);
    const Hosted hosted;
    for (int account = 0; account < accounts; ++account)
        hosted.from(2 + account).registerAs("洪水" + std::to_string(account), "open sesame");
    CallerFrom player = hosted.from(101);
    player.registerAs("旅人", "open sesame");
    if (player.post("/api/accounts/sign-in", {{"name", "旅人"}, {"password", "open sesame"}}).status != 200)
        state.SkipWithError("The player cannot sign in");
    hosted.from(102).registerAs("新人", "open sesame");

    for ([[maybe_unused]] auto iteration : state) {
        std::atomic<bool> stopping = false;
        std::atomic<int> next = 0;
        std::atomic<long> hashed = 0, turnedAway = 0, other = 0;
        std::vector<std::thread> flood;
        flood.reserve(flooders);
        for (int caller = 0; caller < flooders; ++caller)
            flood.emplace_back([&, account = caller % accounts] {
                const wire::Json body{{"name", "洪水" + std::to_string(account)},
                                      {"password", "open sesame"}};
                while (!stopping) {
                    const int status = hosted.from(firstAddress + next++ % addresses)
                                           .post("/api/accounts/sign-in", body)
                                           .status;
                    ++(status == 200 ? hashed : status == 503 ? turnedAway : other);
                }
            });
        std::this_thread::sleep_for(milliseconds(bench::least(2000, 200)));
        const Clock::time_point start = Clock::now();
        int knownWithin5s = 0, newcomerWithin5s = 0;
        double knownWorst = 0, newcomerWorst = 0;
        std::thread newcomer([&] {
            for (int attempt = 0; attempt < tries; ++attempt) {
                std::this_thread::sleep_until(start + milliseconds(apart * attempt + apart / 2));
                const auto [status, took] =
                    signInAsTheGame(hosted.from(firstAddress + addresses + attempt), "新人");
                newcomerWithin5s += status == 200 && took <= 5;
                newcomerWorst = std::max(newcomerWorst, took);
            }
        });
        for (int attempt = 0; attempt < tries; ++attempt) {
            std::this_thread::sleep_until(start + milliseconds(apart * attempt));
            const auto [status, took] = signInAsTheGame(player, "旅人");
            knownWithin5s += status == 200 && took <= 5;
            knownWorst = std::max(knownWorst, took);
        }
        newcomer.join();
        const double flooded = std::chrono::duration<double>(Clock::now() - start).count() + 2;
        stopping = true;
        for (std::thread& flooder : flood) flooder.join();
        state.counters["known player in 5 s, of 10"] = knownWithin5s;
        state.counters["known player worst s"] = knownWorst;
        state.counters["newcomer in 5 s, of 10"] = newcomerWithin5s;
        state.counters["newcomer worst s"] = newcomerWorst;
        state.counters["flood hashed /s"] = static_cast<double>(hashed.load()) / flooded;
        state.counters["flood turned away /s"] = static_cast<double>(turnedAway.load()) / flooded;
        state.counters["flood other"] = static_cast<double>(other.load());
    }
}
BENCHMARK(rotatingSignInFlood)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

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
        for (const Clock::time_point end = Clock::now() + milliseconds(bench::least(20'000, 1000));
             Clock::now() < end;) {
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
