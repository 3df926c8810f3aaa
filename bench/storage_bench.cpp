// What a hosted service's database costs and holds: the check of its pages at every start, a crowd that asks
// for costly queries over many players, and the bound on what all players together store. Every caller is on
// the loopback network, from 127.0.0.2 upward, and each run stops by itself.
#include "board_crowd.h"
#include "platform/settings.h"
#include "services/server/operations/stored_files.h"
#include "services/server/service.h"
#include "services/server/storage/schema.h"
#include "smallest.h"
#include "support/caller_from.h"
#include "support/test_device.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace morvane {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

struct QuietLog final : Log {
    void write(std::string_view /*line*/) override {}
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The database opens with the quick check of every page, as each start does; 100,000 records of the boards.
void checkAtStart(benchmark::State& state) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/db";
    {
        server::Database database(path);
        server::createTables(database);
        database.run(bench::boardCrowd, {bench::least<Long>(100'000, 1'000)});
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1024 * 1024);
    for ([[maybe_unused]] auto iteration : state) {
        server::Database database(path);
        state.PauseTiming();
        const Clock::time_point start = Clock::now();
        // On the writer, since a reader would stop it as it stops any long read.
        database.transaction([&] { database.run("PRAGMA quick_check"); });
        state.counters["quick check alone ms"] = millisecondsSince(start);
        state.ResumeTiming();
    }
}
BENCHMARK(checkAtStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::least(5, 1));

/// A client that keeps its connection, from 127.0.0.`lastByte`.
httplib::Client keptClient(const std::string& service, int lastByte) {
    httplib::Client client(service);
    client.set_keep_alive(true);
    client.set_connection_timeout(30);
    client.set_read_timeout(30);
    client.set_socket_options([lastByte](int socket) {
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl((127U << 24) | static_cast<std::uint32_t>(lastByte));
        ::bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from);
    });
    return client;
}

wire::Json boardOrderedBy(const char* key, wire::Json where) {
    return {{"class", "UPData"},
            {"where", std::move(where)},
            {"order", {{{"key", key}, {"descending", true}}}},
            {"limit", 1000}};
}

const wire::Json ranked = wire::Json::array({{{"key", "Lv"}, {"test", "notEqual"}, {"value", -1}},
                                             {{"key", "Day"}, {"test", "less"}, {"value", 106386623}}});

// A crowd of clients that keep their connections, spread over `addresses` addresses from `firstByte` on, and
// send `body` to the board as fast as they are answered, until it is stopped. It counts what they hear.
class ReadingCrowd {
public:
    ReadingCrowd(std::string address, int addresses, int perAddress, int firstByte, httplib::Headers game,
                 std::string body)
        : address_(std::move(address)), game_(std::move(game)), body_(std::move(body)) {
        for (int caller = 0; caller < addresses * perAddress; ++caller)
            callers_.emplace_back([this, lastByte = firstByte + caller % addresses] {
                httplib::Client client = keptClient(address_, lastByte);
                while (!stopping_) {
                    const httplib::Result result =
                        client.Post("/api/rows/find", game_, body_, "application/json");
                    const int status = result ? result->status : 0;
                    ++(status == 200 ? answered_ : status == 400 ? refused_ : status == 503 ? busy_ : other_);
                }
            });
    }

    /// Stops the crowd, and gives what it heard a second since it began.
    void stopAndReport(benchmark::State& state) {
        stopping_ = true;
        for (std::thread& caller : callers_) caller.join();
        const double flooded = std::chrono::duration<double>(Clock::now() - began_).count();
        state.counters["crowd answered /s"] = static_cast<double>(answered_) / flooded;
        state.counters["crowd refused 400 /s"] = static_cast<double>(refused_) / flooded;
        state.counters["crowd refused 503 /s"] = static_cast<double>(busy_) / flooded;
        state.counters["crowd other"] = static_cast<double>(other_);
    }

private:
    const std::string address_;
    const httplib::Headers game_;
    const std::string body_;
    const Clock::time_point began_ = Clock::now();
    std::atomic<bool> stopping_ = false;
    std::atomic<long> answered_ = 0, refused_ = 0, busy_ = 0, other_ = 0;
    std::vector<std::thread> callers_;
};

// 256 clients that keep their connections, 16 on each of 16 addresses, ask for a costly query over 50,000
// players as fast as they are answered, for 12 seconds. Meanwhile a player reads the age board five times a
// second, and once a second a player signs in from an address of its own.
void costlyQueries(benchmark::State& state, const wire::Json& query) {
    constexpr int addresses = 16;
    const int clientsPerAddress = bench::least(16, 2);
    QuietLog log;
    const TemporaryFolder folder;
    const server::Service service({.databasePath = folder.path() + "/db", .threads = 32}, log);
    server::Database(folder.path() + "/db").run(bench::boardCrowd, {bench::least<Long>(50'000, 1'000)});
    CallerFrom reader(service.address(), 100);
    reader.becomeGuest();
    CallerFrom(service.address(), 101).registerAs("旅人", "open sesame");
    const httplib::Headers game{{wire::clientIdHeader, std::string(settings::clientId)},
                                {wire::clientTokenHeader, std::string(settings::clientToken)},
                                {wire::sessionHeader, reader.session}};
    const std::string body = query.dump();

    for ([[maybe_unused]] auto iteration : state) {
        ReadingCrowd crowd(service.address(), addresses, clientsPerAddress, 2, game, body);
        std::this_thread::sleep_for(milliseconds(bench::least(2000, 200)));
        const Clock::time_point end = Clock::now() + milliseconds(bench::least(10'000, 1000));
        double worstBoard = 0, worstSignIn = 0;
        int failures = 0;
        std::thread player([&, lastByte = 102]() mutable {
            for (Clock::time_point next = Clock::now(); next < end && Clock::now() < end;
                 next += seconds(1)) {
                std::this_thread::sleep_until(next);
                const Clock::time_point start = Clock::now();
                failures +=
                    CallerFrom(service.address(), lastByte++)
                        .post("/api/accounts/sign-in", {{"name", "旅人"}, {"password", "open sesame"}})
                        .status != 200;
                worstSignIn = std::max(worstSignIn, millisecondsSince(start));
            }
        });
        const wire::Json age{{"class", "UPData"},
                             {"where", ranked},
                             {"order", {{{"key", "Day"}, {"descending", true}}}},
                             {"limit", 50}};
        for (Clock::time_point next = Clock::now(); next < end && Clock::now() < end;
             next += milliseconds(200)) {
            std::this_thread::sleep_until(next);
            const Clock::time_point start = Clock::now();
            failures += reader.post("/api/rows/find", age).status != 200;
            worstBoard = std::max(worstBoard, millisecondsSince(start));
        }
        player.join();
        crowd.stopAndReport(state);
        state.counters["worst board read ms"] = worstBoard;
        state.counters["worst sign-in ms"] = worstSignIn;
        state.counters["player failures"] = failures;
    }
}
BENCHMARK_CAPTURE(costlyQueries, unindexedSort, boardOrderedBy("Attack", ranked))
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
// Walks the whole of the age board's index, since no player passes the filter.
BENCHMARK_CAPTURE(costlyQueries, filterNobodyPasses,
                  boardOrderedBy("Day", {{{"key", "Lv"}, {"test", "less"}, {"value", -5}}}))
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

// A crowd of 200 addresses, each with one or four connections that it keeps, asks for the age board with a
// filter that nobody passes over 50,000 players, as fast as it is answered, for 10 seconds. Meanwhile a
// player of before (its account two days old), from an address of its own, reads the board, saves its record
// and signs in, one after another, twice a second; and so does a player made that day.
void crowdOfReaders(benchmark::State& state) {
    constexpr int addresses = 200;
    const auto connectionsPerAddress = static_cast<int>(state.range(0));
    QuietLog log;
    const TemporaryFolder folder;
    std::atomic<Long> now = 1'800'000'000;
    const server::Service service(
        {.databasePath = folder.path() + "/db", .threads = 32, .clock = [&] { return now.load(); }}, log);
    server::Database(folder.path() + "/db").run(bench::boardCrowd, {bench::least<Long>(50'000, 1'000)});
    CallerFrom established(service.address(), 2);
    established.registerAs("旅人", "open sesame");
    now += 2 * 24 * 60 * 60;
    CallerFrom newcomer(service.address(), 3);
    newcomer.registerAs("新人", "open sesame");
    CallerFrom crowdMember(service.address(), 10);
    crowdMember.becomeGuest();
    const httplib::Headers game{{wire::clientIdHeader, std::string(settings::clientId)},
                                {wire::clientTokenHeader, std::string(settings::clientToken)},
                                {wire::sessionHeader, crowdMember.session}};
    wire::Json nobody = boardOrderedBy("Day", {{{"key", "Lv"}, {"test", "less"}, {"value", -5}}});
    nobody["limit"] = 50;
    const std::string body = nobody.dump();

    const wire::Json age{{"class", "UPData"},
                         {"where", ranked},
                         {"order", {{{"key", "Day"}, {"descending", true}}}},
                         {"limit", 50}};
    // As the game does at its start, before any crowd comes.
    for (const CallerFrom* player : {&established, &newcomer})
        if (player->post("/api/rows/find", age).status != 200) state.SkipWithError("No board");

    for ([[maybe_unused]] auto iteration : state) {
        ReadingCrowd crowd(service.address(), addresses, connectionsPerAddress, 10, game, body);
        std::this_thread::sleep_for(milliseconds(bench::least(2000, 200)));
        const Clock::time_point end = Clock::now() + milliseconds(bench::least(10'000, 1000));
        const wire::Json record{{"class", "UPData"}, {"objectId", ""}, {"fields", {{"Lv", 7}}}};
        struct Worst {
            double board = 0, save = 0, signIn = 0;
            int failures = 0;
        };
        // The player goes on with the session of its latest sign-in, as the game does.
        const auto play = [&](CallerFrom& player, const std::string& name, Worst& worst) {
            for (Clock::time_point next = Clock::now(); next < end && Clock::now() < end;
                 next += milliseconds(500)) {
                std::this_thread::sleep_until(next);
                for (auto [path, request, took] :
                     {std::tuple("/api/rows/find", age, &worst.board),
                      {"/api/rows/save", record, &worst.save},
                      {"/api/accounts/sign-in", wire::Json{{"name", name}, {"password", "open sesame"}},
                       &worst.signIn}}) {
                    const Clock::time_point start = Clock::now();
                    const CallerFrom::Answer answer = player.post(path, request);
                    *took = std::max(*took, millisecondsSince(start));
                    worst.failures += answer.status != 200;
                    if (answer.status == 200 && took == &worst.signIn)
                        player.session = answer.json().at("token");
                }
            }
        };
        Worst ofEstablished, ofNewcomer;
        std::thread second([&] { play(newcomer, "新人", ofNewcomer); });
        play(established, "旅人", ofEstablished);
        second.join();
        crowd.stopAndReport(state);
        for (const auto& [who, worst] : {std::pair("established", ofEstablished), {"newcomer", ofNewcomer}}) {
            state.counters[fmt::format("{} worst board ms", who)] = worst.board;
            state.counters[fmt::format("{} worst save ms", who)] = worst.save;
            state.counters[fmt::format("{} worst sign-in ms", who)] = worst.signIn;
            state.counters[fmt::format("{} failures", who)] = worst.failures;
        }
    }
}
BENCHMARK(crowdOfReaders)->Apply(bench::sized<1, 4>)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Twenty guests on twenty addresses store the largest files, under a budget of 64 MB, until they are refused;
// then one removes a file and stores again.
void storageBudget(benchmark::State& state) {
    constexpr Long megabyte = 1024 * 1024;
    const std::string largest(server::largestFile, 'x');
    for ([[maybe_unused]] auto iteration : state) {
        QuietLog log;
        const TemporaryFolder folder;
        const server::Service service(
            {.databasePath = folder.path() + "/db", .threads = 32, .storedBytes = 64 * megabyte}, log);
        std::vector<CallerFrom> guests;
        for (int guest = 0; guest < 20; ++guest)
            guests.emplace_back(service.address(), 2 + guest).becomeGuest();
        std::atomic<int> stored = 0, full = 0, other = 0;
        std::vector<std::string> firstFiles(guests.size());
        std::vector<std::thread> storing;
        for (std::size_t guest = 0; guest < guests.size(); ++guest)
            storing.emplace_back([&, guest] {
                for (int tries = 0; tries < 4; ++tries) {
                    const CallerFrom::Answer answer = guests[guest].store(largest);
                    ++(answer.status == 200 ? stored : answer.status == 507 ? full : other);
                    if (answer.status == 200 && firstFiles[guest].empty())
                        firstFiles[guest] = answer.json().at("objectId");
                }
            });
        for (std::thread& guest : storing) guest.join();
        std::uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder.path())) bytes += file.file_size();
        state.counters["stored MB"] = stored.load() * 4;
        state.counters["refused 507"] = full.load();
        state.counters["refused otherwise"] = other.load();
        state.counters["database and journal MB"] = static_cast<double>(bytes) / megabyte;
        const auto owner =
            std::ranges::find_if(firstFiles, [](const std::string& id) { return !id.empty(); });
        const std::size_t guest = owner - firstFiles.begin();
        state.counters["store before removal"] = guests.at((guest + 1) % guests.size()).store(largest).status;
        state.counters["removal"] = guests.at(guest).post("/api/files/remove", {{"objectId", *owner}}).status;
        state.counters["store after removal"] = guests.at((guest + 1) % guests.size()).store(largest).status;
    }
}
BENCHMARK(storageBudget)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace morvane
