// What keeps one caller, or a crowd, from taking the service from its players: the lockout of wrong
// passwords, the pool that hashes them, and the quotas of what a player and an address may make and store.
#include "platform/text.h"
#include "services/secrets.h"
#include "services/server/operations/accounts.h"
#include "services/server/operations/allowances.h"
#include "services/server/operations/stored_files.h"
#include "services/server/policy/limits.h"
#include "services/server/service.h"
#include "support/caller_from.h"
#include "support/failing_calls.h"
#include "support/test_service.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>

namespace morvane {
namespace {

using wire::Json;

struct LimitsTest : testing::Test {
    LimitsTest() { service.unixSeconds = 1'800'000'000; }

    CallerFrom from(int lastByte) const { return {service.address(), lastByte}; }

    CallerFrom::Answer signIn(int lastByte, const std::string& name, const std::string& password) const {
        return from(lastByte).post("/api/accounts/sign-in", {{"name", name}, {"password", password}});
    }

    TestService service;
};

TEST_F(LimitsTest, OthersWrongPasswordsDoNotKeepTheOwnerOut) {
    CallerFrom owner = from(2);
    owner.registerAs("旅人", "open sesame");
    for (int guesser = 3; guesser < 8; ++guesser)
        for (int guess = 0; guess < 2; ++guess) EXPECT_EQ(signIn(guesser, "旅人", "a guess").status, 401);
    EXPECT_EQ(signIn(2, "旅人", "open sesame").status, 200);

    // Each guesser is held to the name's own three tries in a row.
    EXPECT_EQ(signIn(3, "旅人", "a guess").status, 401);
    const CallerFrom::Answer locked = signIn(3, "旅人", "open sesame");
    EXPECT_EQ(locked.status, 429);
    EXPECT_EQ(locked.retryAfter, "5");
    EXPECT_EQ(signIn(2, "旅人", "open sesame").status, 200);
}

// A check that had no memory to run says nothing of the password: the owner is told to come back, and
// neither the name nor the address comes nearer a lock.
TEST_F(LimitsTest, AHashThatHadNoMemoryIsNoWrongPassword) {
    from(2).registerAs("旅人", "open sesame");
    EXPECT_EQ(signIn(2, "旅人", "a slip").status, 401);
    failPasswordChecks(5);
    for (int attempt = 0; attempt < 5; ++attempt) {
        const CallerFrom::Answer busy = signIn(2, "旅人", "open sesame");
        EXPECT_EQ(busy.status, 503) << attempt;
        EXPECT_EQ(busy.retryAfter, "1") << attempt;
    }
    // Had they counted, the name would be locked for this address, and the address for every name.
    EXPECT_EQ(signIn(2, "旅人", "a second slip").status, 401);
    EXPECT_EQ(signIn(2, "旅人", "open sesame").status, 200);
}

/// What the process has mapped, in bytes, as a limit on its address space counts it.
std::size_t addressSpace() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmSize:")) return std::stoul(line.substr(7)) * 1024;
    return 0;
}

// Under a real limit on the address space, with room for the service but not for a hash: the owner's right
// password and an unknown name (whose hash is made on first use) are told to come back, none of it counts
// toward a lock, and once the memory is back the owner signs in.
TEST(HashingWithoutMemory, IsNeverAWrongPasswordUnderARealLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The sanitizer reserves the address space that the limit would count";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TestService service;
            service.unixSeconds = 1'800'000'000;
            CallerFrom owner(service.address(), 2);
            owner.registerAs("旅人", "open sesame");
            const auto signIn = [&](const std::string& name) {
                return owner.post("/api/accounts/sign-in", {{"name", name}, {"password", "open sesame"}})
                    .status;
            };
            rlimit usual{};
            ::getrlimit(RLIMIT_AS, &usual);
            rlimit tight = usual;
            tight.rlim_cur = addressSpace() + std::size_t{24} * 1024 * 1024;
            ::setrlimit(RLIMIT_AS, &tight);
            std::string statuses;
            for (int attempt = 0; attempt < 4; ++attempt) statuses += std::to_string(signIn("旅人")) + " ";
            statuses += std::to_string(signIn("无名")) + " ";
            ::setrlimit(RLIMIT_AS, &usual);
            statuses += std::to_string(signIn("旅人"));
            std::fprintf(stderr, "statuses: %s\n", statuses.c_str());
            std::exit(0);
        },
        testing::ExitedWithCode(0), "statuses: 503 503 503 503 503 200\n");
}

TEST_F(LimitsTest, AGuesserIsStoppedOnEveryNameAfterFiveAndLongerEachTime) {
    from(2).registerAs("旅人", "open sesame");
    for (const char* name : {"旅人", "路人", "客人", "旅人", "无名"})
        EXPECT_EQ(signIn(9, name, "a guess").status, 401) << name;
    const CallerFrom::Answer stopped = signIn(9, "旅人", "open sesame");
    EXPECT_EQ(stopped.status, 429);
    EXPECT_EQ(stopped.retryAfter, "60");
    EXPECT_EQ(signIn(10, "旅人", "open sesame").status, 200);

    service.unixSeconds += 60;
    EXPECT_EQ(signIn(9, "别人", "a guess").status, 401);
    EXPECT_EQ(signIn(9, "旅人", "open sesame").retryAfter, "120");
    // A right password, once the lock has passed, is no failure, and locks nothing.
    service.unixSeconds += 120;
    EXPECT_EQ(signIn(9, "旅人", "open sesame").status, 200);
    EXPECT_EQ(signIn(9, "旅人", "open sesame").status, 200);
}

TEST_F(LimitsTest, ANameWithoutAnAccountIsLockedAlikeSoThatTheLockTellsNothing) {
    from(2).registerAs("旅人", "open sesame");
    std::vector<CallerFrom::Answer> lockedAnswers;
    for (const auto& [lastByte, name] : {std::pair(11, "旅人"), {12, "无名"}}) {
        for (int guess = 0; guess < 3; ++guess)
            EXPECT_EQ(signIn(lastByte, name, "a guess").status, 401) << name;
        const long checksBefore = secrets::passwordChecks();
        lockedAnswers.push_back(signIn(lastByte, name, "open sesame"));
        EXPECT_EQ(secrets::passwordChecks(), checksBefore) << "A locked try costs no hashing";
        EXPECT_EQ(lockedAnswers.back().status, 429) << name;
    }
    EXPECT_EQ(lockedAnswers[0].body, lockedAnswers[1].body);
    EXPECT_EQ(lockedAnswers[0].retryAfter, lockedAnswers[1].retryAfter);
}

TEST(Limits, AFloodOfSignInsFromOneAddressIsTurnedAwayAtOnceAndAnotherAddressGetsIn) {
    TemporaryFolder folder;
    ConsoleLog log;
    const server::Service service({.databasePath = folder.path() + "/db", .threads = 32}, log);
    CallerFrom flooder(service.address(), 20), player(service.address(), 21);
    flooder.registerAs("洪水", "open sesame");
    player.registerAs("旅人", "open sesame");

    std::vector<std::future<CallerFrom::Answer>> flood;
    flood.reserve(16);
    for (int caller = 0; caller < 16; ++caller)
        flood.push_back(std::async(std::launch::async, [&] {
            return flooder.post("/api/accounts/sign-in", {{"name", "洪水"}, {"password", "open sesame"}});
        }));
    EXPECT_EQ(
        player
            .post("/api/accounts/sign-in", {{"name", "旅人"}, {"password", "open sesame"}, {"minor", false}})
            .status,
        200);
    int turnedAway = 0;
    for (auto& answer : flood) {
        const CallerFrom::Answer got = answer.get();
        if (got.status == 200) continue;
        EXPECT_EQ(got.status, 503);
        EXPECT_EQ(got.retryAfter, "1");
        EXPECT_TRUE(got.json().at("error").is_string());
        ++turnedAway;
    }
    EXPECT_GT(turnedAway, 0);
}

// A player's sign-ins from where it signed in rightly lately have places of their own in the hashing; a name
// that a stranger only tries from an address, rightly or not, is no such player there.
TEST_F(LimitsTest, APlayerIsKnownWhereItSignedInRightlyWithinThirtyDays) {
    from(60).registerAs("旅人", "open sesame");
    from(61).registerAs("路人", "open sesame");
    const Long firstAt62 = service.unixSeconds;
    EXPECT_EQ(signIn(62, "旅人", "open sesame").status, 200);
    service.unixSeconds += 100;
    EXPECT_EQ(signIn(62, "旅人", "open sesame").status, 200);
    EXPECT_EQ(signIn(63, "旅人", "a guess").status, 401);
    server::Database database(server::embeddedDatabasePath(service.folder.path()));
    const auto knownSince = [&](const char* address, const char* name, Long later = 0) {
        const server::Call call{database, service.unixSeconds + later, 0, "", "", address, {}};
        return server::knownHereSince(call, name);
    };
    const Long day = 24 * 60 * 60;
    EXPECT_EQ(knownSince("127.0.0.60", "旅人"), firstAt62);
    EXPECT_EQ(knownSince("127.0.0.62", "旅人", 30 * day - 1), firstAt62) << "Known since the first time";
    EXPECT_EQ(knownSince("127.0.0.62", "旅人", 30 * day), std::nullopt);
    EXPECT_EQ(knownSince("127.0.0.63", "旅人"), std::nullopt);
    EXPECT_EQ(knownSince("127.0.0.61", "旅人"), std::nullopt);
    EXPECT_EQ(knownSince("127.0.0.60", "路人"), std::nullopt);
    EXPECT_EQ(knownSince("127.0.0.60", "无名"), std::nullopt);
}

TEST_F(LimitsTest, AnAddressMakesAFamilysAccountsInADayAndNoMore) {
    std::vector<CallerFrom> family(server::accountsPerAddress.most, from(30));
    for (CallerFrom& member : family) member.becomeGuest();
    const CallerFrom::Answer refused =
        from(30).post("/api/accounts/guest", {{"guestKey", std::string(32, 'k')}});
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.retryAfter, "86400");
    EXPECT_EQ(
        from(30)
            .post("/api/accounts/register", {{"name", "旅人"}, {"password", "open sesame"}, {"minor", false}})
            .status,
        429);
    EXPECT_EQ(from(31).post("/api/accounts/guest", {{"guestKey", std::string(32, 'k')}}).status, 200);
    EXPECT_EQ(from(30).post("/api/accounts/guest", {{"guestKey", std::string(32, 'k')}}).status, 200)
        << "A guest who has an account is only signing in";
    service.unixSeconds += 24 * 60 * 60;
    EXPECT_EQ(
        from(30)
            .post("/api/accounts/register", {{"name", "旅人"}, {"password", "open sesame"}, {"minor", false}})
            .status,
        200);
}

TEST_F(LimitsTest, APlayerWhoReplacesTheCloudSaveNeverMeetsTheQuotas) {
    CallerFrom player = from(40);
    player.becomeGuest();
    const std::string save(server::largestFile / 4, 's');
    std::string stored;
    for (int upload = 0; upload < 2 * server::filesPerPlayer; ++upload) {
        const CallerFrom::Answer answer = player.store(save);
        ASSERT_EQ(answer.status, 200) << upload;
        if (!stored.empty()) {
            EXPECT_EQ(player.post("/api/files/remove", {{"objectId", stored}}).status, 200);
        }
        stored = answer.json().at("objectId");
    }
}

TEST_F(LimitsTest, APlayerHoldsAFewFilesAndRowsAndAnAddressStoresAFewMegabytesAnHour) {
    CallerFrom player = from(41), sibling = from(41);
    player.becomeGuest();
    sibling.becomeGuest();
    for (int file = 0; file < server::filesPerPlayer; ++file) EXPECT_EQ(player.store("progress").status, 200);
    EXPECT_EQ(player.store("progress").status, 429);
    for (int row = 0; row < server::filesPerPlayer; ++row)
        EXPECT_EQ(
            player.post("/api/rows/save", {{"class", "Player"}, {"objectId", ""}, {"fields", Json::object()}})
                .status,
            200);
    EXPECT_EQ(
        player.post("/api/rows/save", {{"class", "Player"}, {"objectId", ""}, {"fields", Json::object()}})
            .status,
        429);

    const std::string largest(server::largestFile, 'x');
    for (Long held = 0; held + Long{server::largestFile} <= server::bytesPerPlayer;
         held += server::largestFile)
        EXPECT_EQ(sibling.store(largest).status, 200);
    EXPECT_EQ(sibling.store(largest).status, 429);
    // Room that the player makes again, the address does not have.
    const auto files = service.sql("SELECT objectId FROM files WHERE length(bytes) > 100");
    for (const auto& file : files)
        EXPECT_EQ(sibling.post("/api/files/remove", {{"objectId", server::textOf(file.at(0))}}).status, 200);
    Long storedFromHere = server::bytesPerPlayer + 8 * Long{sizeof "progress" - 1};
    for (; storedFromHere + Long{server::largestFile} <= server::bytesStoredPerAddress.most;
         storedFromHere += server::largestFile)
        EXPECT_EQ(sibling.store(largest).status, 200);
    const CallerFrom::Answer refused = sibling.store(largest);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.retryAfter, "3600");
    CallerFrom elsewhere = from(42);
    elsewhere.session = sibling.session;
    EXPECT_EQ(elsewhere.store(largest).status, 200);
}

// Uploads that broke off between the file and its row leave files that no row names. They count against the
// player only while an upload could still be about to name them, and the player is told how long that is;
// then the next store gathers them, and leaves every file that a row names.
TEST_F(LimitsTest, FilesThatNoRowNamesStopCountingOnceNoUploadCanNameThem) {
    CallerFrom player = from(43), other = from(44);
    player.becomeGuest();
    other.becomeGuest();
    const std::string named = player.store("kept").json().at("objectId");
    ASSERT_EQ(player
                  .post("/api/rows/save", {{"class", "Player"},
                                           {"objectId", ""},
                                           {"fields", {{"saveFile", named}, {"fileObjectId", named}}}})
                  .status,
              200);
    ASSERT_EQ(other.store("another's").status, 200);
    const auto held = [&](const char* whose) {
        return service
            .sql(formatted("SELECT count(*) FROM files WHERE userId {0} (SELECT userId FROM files"
                           " WHERE objectId = ?)",
                           whose),
                 {named})
            .at(0)
            .at(0);
    };
    for (int broken = 1; broken < server::filesPerPlayer; ++broken) {
        ASSERT_EQ(player.store("broken off").status, 200);
        service.unixSeconds += 10;
    }
    const CallerFrom::Answer refused = player.store("whole");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.retryAfter, std::to_string(server::unnamedFileKeptSeconds - 70 + 1));

    service.unixSeconds += server::unnamedFileKeptSeconds - 70;
    EXPECT_EQ(player.store("whole").status, 429);
    service.unixSeconds += 1;
    EXPECT_EQ(player.store("whole").status, 200);
    EXPECT_EQ(held("="), FieldValue(Long{server::filesPerPlayer}));

    service.unixSeconds += server::unnamedFileKeptSeconds + 1;
    EXPECT_EQ(player.store("whole again").status, 200);
    EXPECT_EQ(held("="), FieldValue(Long{2})); // The one that the row names, and the new one.
    EXPECT_EQ(held("!="), FieldValue(Long{1}));
}

// Each quota holds for one player or one address; the whole service is bounded too. Past its budget the
// stores of every player are refused and the operator is told once, while what is stored stays to be read and
// removed, and a removal makes room again.
TEST(Storage, PastTheServicesBudgetStoresAreRefusedUntilARemovalMakesRoom) {
    struct LockedLog final : Log {
        void write(std::string_view line) override {
            const std::scoped_lock lock(mutex);
            text.append(line).append("\n");
        }
        std::mutex mutex;
        std::string text;
    } log;
    const TemporaryFolder folder;
    constexpr Long megabyte = 1024 * 1024;
    std::atomic<Long> now = 1'800'000'000;
    const server::Service service({.databasePath = folder.path() + "/db",
                                   .storedBytes = 6 * megabyte,
                                   .clock = [&] { return now.load(); }},
                                  log);
    CallerFrom ann(service.address(), 2), bob(service.address(), 3);
    ann.becomeGuest();
    bob.becomeGuest();
    now += 2 * 24 * 60 * 60; // Players of before, who may fill all of it.

    const std::string file(megabyte, 'f');
    std::vector<std::string> stored;
    for (CallerFrom::Answer answer = ann.store(file); answer.status == 200 && stored.size() < 7;
         answer = ann.store(file))
        stored.push_back(answer.json().at("objectId"));
    ASSERT_GE(stored.size(), 4);
    ASSERT_LT(stored.size(), 6);
    for (int again = 0; again < 3; ++again) {
        EXPECT_EQ(ann.store(file).status, 507);
        EXPECT_EQ(bob.store(file).status, 507);
    }
    server::Database database(folder.path() + "/db");
    const auto pages = [&](const char* pragma) {
        return server::integerOf(database.run(pragma).at(0).at(0));
    };
    EXPECT_LE((pages("PRAGMA page_count") - pages("PRAGMA freelist_count")) * pages("PRAGMA page_size"),
              6 * megabyte);
    {
        const std::scoped_lock lock(log.mutex);
        EXPECT_THAT(log.text, testing::HasSubstr("Refused a store: the service holds its 6 MB"));
        EXPECT_EQ(log.text.find("Refused a store"), log.text.rfind("Refused a store"));
    }

    EXPECT_EQ(ann.post("/api/files/remove", {{"objectId", stored.at(0)}}).status, 200);
    EXPECT_EQ(bob.store(file).status, 200);
    EXPECT_EQ(ann.store(file).status, 507);
    const std::scoped_lock lock(log.mutex);
    EXPECT_THAT(log.text, testing::HasSubstr("Stores are taken again"));
}

// Not only files: a crowd of new guests that fills the database with accounts, sessions and rows stops at
// new players' share of the budget, database and journal together, and a player of before still saves and
// stores its cloud save.
TEST(Storage, ACrowdOfNewAccountsLeavesRoomForThePlayersOfBefore) {
    const TemporaryFolder folder;
    ConsoleLog log;
    constexpr Long megabyte = 1024 * 1024, budget = 2 * megabyte;
    std::atomic<Long> now = 1'800'000'000;
    const server::Service service(
        {.databasePath = folder.path() + "/db", .storedBytes = budget, .clock = [&] { return now.load(); }},
        log);
    const std::string text(server::longestText, 's');
    const Json fields{{"saveFile", text}, {"fileObjectId", text}, {"fileUrl", text}};
    const auto save = [&](const CallerFrom& caller, const std::string& objectId) {
        return caller.post("/api/rows/save",
                           {{"class", "Player"}, {"objectId", objectId}, {"fields", fields}});
    };
    CallerFrom player(service.address(), 2);
    player.becomeGuest();
    const std::string saved = save(player, "").json().at("objectId");
    now += 2 * 24 * 60 * 60;

    int crowdStored = 0, crowdRefused = 0;
    for (int address = 10; address < 22 && crowdRefused == 0; ++address)
        for (int guest = 0; guest < 20 && crowdRefused == 0; ++guest) {
            CallerFrom stranger(service.address(), address);
            const CallerFrom::Answer session =
                stranger.post("/api/accounts/guest", {{"guestKey", secrets::newToken()}});
            crowdRefused += session.status == 507;
            if (session.status != 200) continue;
            stranger.session = session.json().at("token");
            for (int row = 0; row < 8 && crowdRefused == 0; ++row) {
                const int status = save(stranger, "").status;
                crowdStored += status == 200;
                crowdRefused += status == 507;
            }
        }
    EXPECT_GT(crowdStored, 100);
    EXPECT_EQ(crowdRefused, 1);
    std::uintmax_t held = 0;
    for (const char* file : {"/db", "/db-wal"}) held += std::filesystem::file_size(folder.path() + file);
    EXPECT_LE(held, budget);

    EXPECT_EQ(save(player, saved).status, 200);
    EXPECT_EQ(save(player, "").status, 200);
    EXPECT_EQ(player.store(std::string(100 * 1024, 'c')).status, 200);
    EXPECT_EQ(CallerFrom(service.address(), 30)
                  .post("/api/accounts/guest", {{"guestKey", secrets::newToken()}})
                  .status,
              507);
}

// While the writer is held elsewhere, every write waits. An address then holds no more of the workers than
// its share, and those beyond it are refused at once; once a crowd of addresses holds three quarters of them,
// only an address with nothing under way is let in, so that a player's one request never queues behind
// theirs.
TEST(WorkerShare, AnAddressHoldsOnlyItsShareOfTheWorkersAndACrowdLeavesRoomForNewcomers) {
    const TemporaryFolder folder;
    ConsoleLog log;
    const std::string path = folder.path() + "/db";
    constexpr int workers = 32, crowd = 3;
    static_assert(crowd * server::workersPerAddress == static_cast<int>(server::busyWorkers * workers));
    const server::Service service({.databasePath = path, .threads = workers}, log);
    std::vector<CallerFrom> callers;
    for (int address = 0; address <= crowd; ++address)
        callers.emplace_back(service.address(), 2 + address).becomeGuest();
    const auto save = [](const CallerFrom& caller) {
        return caller
            .post("/api/rows/save", {{"class", "Player"}, {"objectId", ""}, {"fields", Json::object()}})
            .status;
    };

    std::promise<void> release, held;
    std::thread holder([&] {
        server::Database(path).transaction([&] {
            held.set_value();
            release.get_future().wait();
        });
    });
    held.get_future().wait();
    std::atomic<int> refused = 0, saved = 0, other = 0;
    std::vector<std::thread> writes;
    for (int address = 0; address < crowd; ++address)
        for (int i = 0; i <= server::workersPerAddress; ++i)
            writes.emplace_back([&, address] {
                const int status = save(callers.at(address));
                ++(status == 503 ? refused : status == 200 ? saved : other);
            });
    // Each address's one beyond its share is refused once the others of that address are under way.
    for (int wait = 0; wait < 300 && refused < crowd; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(refused, crowd);
    CallerFrom& newcomer = callers.at(crowd);
    EXPECT_EQ(
        newcomer
            .post("/api/rows/find",
                  {{"class", "Version"}, {"where", Json::array()}, {"order", Json::array()}, {"limit", 1}})
            .status,
        200);
    auto first = std::async(std::launch::async, [&] { return save(newcomer); });
    EXPECT_EQ(first.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    auto second = std::async(std::launch::async, [&] { return save(newcomer); });
    EXPECT_EQ(second.wait_for(std::chrono::seconds(3)), std::future_status::ready);
    release.set_value();
    holder.join();
    for (std::thread& write : writes) write.join();
    EXPECT_EQ(second.get(), 503);
    EXPECT_EQ(first.get(), 200);
    EXPECT_EQ(saved, crowd * server::workersPerAddress);
    EXPECT_EQ(other, 0);
}

// A crowd of addresses, each with one request within its share, takes every worker that it may and waits
// for more; a player whose account is older than a day still has workers of its own, and its read goes
// ahead of all that waits. A newcomer's waits in turn with the crowd's.
TEST(WorkerShare, AnEstablishedPlayerKeepsWorkersThatNoCrowdTakes) {
    const TemporaryFolder folder;
    ConsoleLog log;
    const std::string path = folder.path() + "/db";
    constexpr int workers = 8, crowd = 12;
    std::atomic<Long> now = 1'800'000'000;
    const server::Service service(
        {.databasePath = path, .threads = workers, .clock = [&] { return now.load(); }}, log);
    CallerFrom player(service.address(), 2);
    player.becomeGuest();
    now += 2 * 24 * 60 * 60;
    CallerFrom newcomer(service.address(), 3);
    newcomer.becomeGuest();
    std::vector<CallerFrom> callers;
    for (int address = 0; address < crowd; ++address)
        callers.emplace_back(service.address(), 10 + address).becomeGuest();
    const Json version{
        {"class", "Version"}, {"where", Json::array()}, {"order", Json::array()}, {"limit", 1}};
    const auto read = [&](const CallerFrom& caller) { return caller.post("/api/rows/find", version).status; };
    ASSERT_EQ(read(player), 200);

    std::promise<void> release, held;
    std::thread holder([&] {
        server::Database(path).transaction([&] {
            held.set_value();
            release.get_future().wait();
        });
    });
    held.get_future().wait();
    std::vector<std::future<int>> saves;
    for (const CallerFrom& caller : callers)
        saves.push_back(std::async(std::launch::async, [&caller] {
            return caller
                .post("/api/rows/save", {{"class", "Player"}, {"objectId", ""}, {"fields", Json::object()}})
                .status;
        }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // They take the workers, and then wait.
    auto newcomers = std::async(std::launch::async, [&] { return read(newcomer); });
    auto players = std::async(std::launch::async, [&] { return read(player); });
    ASSERT_EQ(players.wait_for(std::chrono::seconds(3)), std::future_status::ready);
    EXPECT_EQ(players.get(), 200);
    EXPECT_EQ(newcomers.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    release.set_value();
    holder.join();
    EXPECT_EQ(newcomers.get(), 200);
    for (auto& save : saves) EXPECT_EQ(save.get(), 200);
}

TEST_F(LimitsTest, SigningInOverAndOverKeepsOnlyTheLatestSessions) {
    const std::string guestKey(32, 'g');
    std::vector<std::string> tokens;
    for (int signIn = 0; signIn < 20; ++signIn) {
        service.unixSeconds += 60;
        tokens.push_back(from(1).post("/api/accounts/guest", {{"guestKey", guestKey}}).json().at("token"));
    }
    EXPECT_EQ(service.sql("SELECT count(*) FROM sessions").at(0).at(0), FieldValue(16));
    CallerFrom player = from(1);
    for (const auto& [token, status] : {std::pair(tokens.at(3), 401), {tokens.at(4), 200}}) {
        player.session = token;
        EXPECT_EQ(
            player
                .post(
                    "/api/rows/find",
                    {{"class", "Version"}, {"where", Json::array()}, {"order", Json::array()}, {"limit", 1}})
                .status,
            status);
    }
}

TEST_F(LimitsTest, AnOlderDatabaseGetsTheTablesOfTheLimits) {
    for (const char* statement :
         {"DROP TABLE nameTries", "DROP TABLE addressTries", "DROP TABLE allowances", "DROP INDEX fileOwner",
          "DROP INDEX sessionOwner", "DROP TABLE signIns", "ALTER TABLE files DROP COLUMN storedAt",
          "ALTER TABLE accounts DROP COLUMN madeAt", "PRAGMA user_version = 2"})
        service.sql(statement);
    service.restart();
    EXPECT_EQ(signIn(50, "无名", "a guess").status, 401);
    EXPECT_EQ(from(50).store("progress").status, 401);
    EXPECT_EQ(
        from(51)
            .post("/api/accounts/register", {{"name", "旅人"}, {"password", "open sesame"}, {"minor", false}})
            .status,
        200);
    EXPECT_EQ(service.sql("PRAGMA user_version").at(0).at(0), FieldValue(6));
    EXPECT_EQ(
        service.sql("SELECT count(*) FROM pragma_table_info('files') WHERE name = 'storedAt'").at(0).at(0),
        FieldValue(1));
    EXPECT_EQ(
        service.sql("SELECT count(*) FROM pragma_table_info('accounts') WHERE name = 'madeAt'").at(0).at(0),
        FieldValue(1));
}

} // namespace
} // namespace morvane
