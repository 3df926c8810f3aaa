/*
 * Runs real clients against a TestService and checks what the backend stores, whom it lets read or
 * change it, and which queries it serves. A test usually acts as ann or bob, waits for the answer
 * through await, and compares the rows or the error code. Where the clients' view is not enough,
 * service.sql reads or fills the tables directly, and service.command acts as the operator.
 * Clients share nothing but the service, so what one of them sees of another's data has passed
 * through it.
 */
#include "online/boards/rankings.h"
#include "support/test_client.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct BackendTest : testing::Test {
    static BackendRows find(TestClient& client, const Query& query) {
        return client.await(client.services().backend.find(query));
    }

    // Reads the board as ann and keeps the order of the rows, so that a test can compare filter
    // and sorting in one go.
    std::vector<std::string> namesOn(const Query& board) {
        std::vector<std::string> names;
        for (const BackendRow& row : find(ann, board)) names.push_back(row.text("userName"));
        return names;
    }

    // Turns the outcome into a number: 0 when the call succeeds, otherwise the code of the
    // ServiceError. Other exceptions pass through and fail the test.
    template <class T>
    static int failureOf(TestClient& client, const Future<T>& answer) {
        try {
            client.await(answer);
        } catch (const ServiceError& error) {
            return error.code();
        }
        return 0;
    }

    // Asks the service anew on each call, so a test sees the current HP and not that of an earlier
    // row.
    BackendRow boss() { return find(ann, Query("WorldBoss").whereEqual("bossId", 0)).at(0); }

    // Declared before the clients, so it is up when they are constructed and outlives them.
    TestService service;
    TestClient ann{service}, bob{service};
    Backend& anns = ann.services().backend;
    Backend& bobs = bob.services().backend;
};

TEST_F(BackendTest, ValuesComeBackExactlyAndAnUpdateKeepsTheOtherKeys) {
    constexpr Long largest = std::numeric_limits<Long>::max();
    // The values are chosen to break on careless handling: quotes that would end an SQL string, an
    // integer that a double cannot hold exactly, and a float that must come back as 1.1 and not as
    // its longer double form.
    const std::string id = ann.saveRecord({{"BBName", "'); DROP TABLE UPData;--"},
                                           {"daoShi", largest - 1},
                                           {"BBChengZhang", 1.1f},
                                           {"ChengHao", "王"}});
    // An empty value removes its key, while the keys that are not named keep theirs.
    ann.await(anns.save({"UPData", id, {{"Lv", 7}, {"ChengHao", {}}}}));
    // A player has one record: saving again with other keys returns the same id.
    EXPECT_EQ(ann.saveRecord({{"Day", 3}}), id);

    const BackendRows rows = find(bob, Query("UPData").whereEqual("userId", ann.userId));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].objectId, id);
    EXPECT_EQ(rows[0].text("BBName"), "'); DROP TABLE UPData;--");
    EXPECT_EQ(rows[0].integer("daoShi"), largest - 1);
    EXPECT_EQ(rows[0].text("BBChengZhang"), "1.1");
    EXPECT_EQ(rows[0].integer32("Lv"), 7);
    EXPECT_FALSE(rows[0].has("ChengHao"));
    // integer32 refuses a number that is too large, a fraction, a text and a missing key alike,
    // instead of returning some default.
    for (const char* key : {"daoShi", "BBChengZhang", "BBName", "ChengHao"})
        EXPECT_THROW(rows[0].integer32(key), ServiceError) << key;
}

TEST_F(BackendTest, RowsAreFilteredAndOrderedWithMissingKeysLast) {
    // Each call signs in a new client, since a second save by the same player would change the
    // first row instead of adding one.
    const auto add = [&](const char* name, int level, int age, FieldValue percent, FieldValue seconds) {
        TestClient(service).saveRecord({{"userName", name},
                                        {"Lv", level},
                                        {"Day", age},
                                        {"worldBossPersent", std::move(percent)},
                                        {"worldBossKillTime", std::move(seconds)}});
    };
    add("away", 1, 1, {}, {});
    add("nosec", 1, 1, 100, {});
    add("slow", 1, 1, 100, 70.5f);
    add("ban", -1, 1, 100, 1.0f);
    add("old", 1, 1000, 100, 1.0f);
    add("weak", 1, 999, 5, 2.0f);
    add("quick", 1, 1, 100, 9.5f);

    // This drops "ban" for its Lv of -1 and "old" because 1000 is not below 1000; "weak" with 999
    // stays.
    Query board = Query("UPData").whereNotEqual("Lv", -1).whereLess("Day", 1000);
    // Built on a copy, so that the pet keys do not end up in board. No row has these keys, which
    // leaves updatedAt to decide: "quick" was saved last and "weak" just before it.
    const Query byPet =
        Query(board).descending("BBPinZhi").descending("BBChengZhang").descending("updatedAt");
    EXPECT_THAT(namesOn(Query(byPet).limit(2)), ElementsAre("quick", "weak"));
    // Among the rows with 100, the shorter time comes first and the missing one last: 9.5, 70.5,
    // none. "away" has no percentage and therefore follows even the 5 of "weak".
    EXPECT_THAT(namesOn(board.descending("worldBossPersent").ascending("worldBossKillTime")),
                ElementsAre("quick", "slow", "nosec", "weak", "away"));
}

// The rows that every player reads grow with the players, and sorting all of them for each caller would let a
// few callers take the service. Only what an index serves is asked of them; a player's own rows are few.
TEST_F(BackendTest, RowsThatGrowWithThePlayersAreOrderedOnlyAsAnIndexOrdersThem) {
    ann.saveRecord({{"Lv", 5}});
    const Query players = Query("UPData").whereNotEqual("Lv", -1).whereLess("Day", 106386623);
    // The number is the expected result of failureOf, 0 for served and 400 for refused. An order
    // has to fit an index in all its keys and directions: Day descending is served, but not Day
    // ascending, nor Day followed by Attack. A player's own rows may be sorted by Attack, but
    // excluding oneself with whereNotEqual does not make rows one's own.
    const std::vector<std::pair<Query, int>> queries{
        {Query(players).descending("Day").limit(50), 0},
        {Query(players).descending("BBPinZhi").descending("BBChengZhang").descending("updatedAt"), 0},
        {Query(players).descending("BBPinZhi"), 0},
        {Query(players).descending("worldBossPersent").ascending("worldBossKillTime").limit(1000), 0},
        {Query(players).descending("worldBoss2Dmg"), 0},
        {Query("UPData").whereEqual("userId", ann.userId).descending("Attack"), 0},
        {Query("Player").whereEqual("userId", ann.userId).descending("fileUrl"), 0},
        {Query("Player"), 0},
        {Query(players).descending("Attack"), 400},
        {Query(players), 400},
        {Query(players).descending("updatedAt"), 400},
        {Query(players).ascending("Day"), 400},
        {Query(players).descending("worldBossPersent").descending("worldBossKillTime"), 400},
        {Query(players).descending("Day").descending("Attack"), 400},
        {Query(players).descending("BBChengZhang"), 400},
        {Query("UPData").whereNotEqual("userId", ann.userId).descending("Attack"), 400},
    };
    for (std::size_t row = 0; row < queries.size(); ++row)
        EXPECT_EQ(failureOf(ann, anns.find(queries[row].first)), queries[row].second) << "row " << row;
}

// An index's order may still be walked to its end for a filter that nobody passes. Such a read is stopped
// after a bounded number of steps, whatever the load, while every board of the game stays far below it.
TEST_F(BackendTest, AReadThatWouldWalkTooManyRowsIsStopped) {
    // Writes the rows straight into the table, as saving 100,000 of them through clients would
    // take far too long. Lv runs from 1 to 300, and Day is different in each row.
    service.sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)"
                " INSERT INTO UPData (objectId, userId, Lv, Day, worldBossPersent) SELECT printf('%024x', i),"
                " printf('%024d', i), i % 300 + 1, i, i % 100 FROM n");
    const Query players = Query("UPData").whereNotEqual("Lv", -1).whereLess("Day", 106386623);
    EXPECT_EQ(find(ann, Query(players).descending("worldBossPersent").limit(1000)).size(), 1000);
    // No row has an Lv below -5, so the walk along Day would find nothing until the end of the
    // index.
    EXPECT_EQ(failureOf(ann, anns.find(Query("UPData").whereLess("Lv", -5).descending("Day"))), 400);
}

// However few players there are, a read of the boards' rows may take steps only in proportion to the rows
// that it asks for: one whose filter nobody passes, which walks an index without using it, is cut long before
// the end of the index, as a crowd of them would otherwise keep every player's read waiting.
TEST_F(BackendTest, AReadMayTakeOnlyTheStepsOfTheRowsThatItAsksFor) {
    service.sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)"
                " INSERT INTO UPData (objectId, userId, Lv, Day, worldBossPersent) SELECT printf('%024x', i),"
                " printf('%024d', i), i % 300 + 1, i, i % 100 FROM n");
    const Query players = Query("UPData").whereNotEqual("Lv", -1).whereLess("Day", 106386623);
    // The same limits are tried on both kinds of query. The two boards fill their limit after few
    // steps, while Lv below -5 or equal to 999 matches nobody, as Lv ends at 300. Even a limit of
    // 1000 must not earn enough steps to walk all 20,000 rows.
    for (const int rows : {1, 50, 1000}) {
        EXPECT_EQ(find(ann, Query(players).descending("Day").limit(rows)).size(), rows);
        EXPECT_EQ(find(ann, Query(players).descending("worldBossPersent").limit(rows)).size(), rows);
        for (const Query& nobody :
             {Query("UPData").whereLess("Lv", -5), Query("UPData").whereEqual("Lv", 999)})
            EXPECT_EQ(failureOf(ann, anns.find(Query(nobody).descending("Day").limit(rows))), 400) << rows;
    }
    // Thousands of ages past belief on top of the age board cost nothing: its bound starts the walk below.
    service.sql("UPDATE UPData SET Day = Day + 200000000 WHERE rowid % 4 = 0");
    // A quarter of the rows, 5,000 of them, now lie above the bound on Day. Had the walk begun at
    // the top of the index, it would have spent its steps on them before reaching the first row
    // that counts.
    EXPECT_EQ(find(ann, Query(players).descending("Day").limit(50)).size(), 50);
}

TEST_F(BackendTest, APlayerChangesNothingThatIsNotTheirs) {
    const std::string record = ann.saveRecord({{"Lv", 5}});
    const std::string version = find(bob, Query("Version")).at(0).objectId;
    // In turn: another player's record, a new record in her name, a ban and a save in her name,
    // and the two rows that belong to the service. An empty id asks for a new row.
    const std::vector<BackendRow> forbidden{
        {"UPData", record, {{"Lv", -1}}},        {"UPData", "", {{"userId", ann.userId}}},
        {"Ban", "", {{"userId", ann.userId}}},   {"Player", "", {{"userId", ann.userId}}},
        {"Version", version, {{"version", 99}}}, {"WorldBoss", boss().objectId, {{"HP", 1}}},
    };
    for (const BackendRow& row : forbidden) EXPECT_EQ(failureOf(bob, bobs.save(row)), 403) << row.className;
    EXPECT_EQ(failureOf(bob, bobs.remove("UPData", record)), 403);
    EXPECT_EQ(failureOf(bob, bobs.decrement({"UPData", record}, "Lv", 9, -1)), 403);
    // decrement is open for the boss's HP but not for its other fields, and a negative amount is
    // refused because it would raise the value.
    EXPECT_EQ(failureOf(bob, bobs.decrement(boss(), "maxHP", 9, 0)), 403);
    EXPECT_EQ(failureOf(bob, bobs.decrement(boss(), "HP", -9, 0)), 403);

    // A refusal must also leave nothing behind: one record with its old Lv, and no row in the
    // other two tables.
    EXPECT_THAT(service.sql("SELECT Lv FROM UPData"), ElementsAre(ElementsAre(FieldValue(5))));
    EXPECT_THAT(service.sql("SELECT 1 FROM Ban UNION SELECT 1 FROM Player"), IsEmpty());
}

// Every player who opens a board sees these names, so the service takes only what the game's rename does.
TEST_F(BackendTest, ABoardRecordTakesOnlyANameThatTheGameWouldTake) {
    const std::string record = ann.saveRecord({{"userName", "云游子"}, {"Lv", 5}});
    // Empty, blank, combining marks without a letter, a character that reverses the text
    // direction, a line break, and six characters where fewer are allowed.
    for (const char* name : {"", " ", "\u0301", "\u0301\u0301", "ab\u202Edc", "甲\n", "六个字的名字"}) {
        // Lv is sent along to show that the save fails as a whole: it is still 5 in the table
        // below.
        EXPECT_EQ(failureOf(ann, anns.save({"UPData", record, {{"userName", name}, {"Lv", 6}}})), 400)
            << name;
        // bob has no record yet, so this tries the same names on creation.
        EXPECT_EQ(failureOf(bob, bobs.save({"UPData", "", {{"userName", name}}})), 400) << name;
    }
    EXPECT_THAT(service.sql("SELECT userName, Lv FROM UPData"),
                ElementsAre(ElementsAre(FieldValue(std::string("云游子")), FieldValue(5))));
    // The same combining mark is accepted when it follows a letter, and taking the name away is no
    // error either.
    ann.await(anns.save({"UPData", record, {{"userName", "e\u0301"}}}));
    ann.await(anns.save({"UPData", record, {{"userName", {}}}}));
    // The rule is for storing. Searching for such a name is an ordinary query that finds nothing.
    EXPECT_EQ(
        failureOf(
            ann,
            anns.find(Query("UPData").whereEqual("userId", ann.userId).whereEqual("userName", "ab\u202Edc"))),
        0);
}

TEST_F(BackendTest, ACloudSaveIsItsOwnersAloneAndOutlastsAMoveOfTheService) {
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end; 4 + 3 bytes make 7.
    const std::string bytes("save\0\xFF\n", 7);
    const StoredFile file = ann.await(anns.storeFile("saveData.vardenix", bytes));
    const std::string row = ann.await(anns.save({"Player", "", {{"fileUrl", file.url}}}));

    EXPECT_THAT(find(bob, Query("Player").whereEqual("userId", ann.userId)), IsEmpty());
    // For a stranger the file looks as if it did not exist: 404, and not the 403 that his attempts
    // to write get.
    EXPECT_EQ(bob.await(bob.services().web.get(file.url)).status, 404);
    EXPECT_EQ(failureOf(bob, bobs.save({"Player", row, {{"fileUrl", ""}}})), 403);
    EXPECT_EQ(failureOf(bob, bobs.remove("Player", row)), 403);
    EXPECT_EQ(failureOf(bob, bobs.removeFile(file.objectId)), 403);

    service.restart();
    // file.url holds no server, so it is joined to the address that the service has now. The
    // headers of ann's last request identify her, which also shows that her session survives the
    // restart.
    const HttpRequest download{service.address() + file.url, ann.transport.sent.back().headers};
    EXPECT_EQ(fetch(download).value_or(HttpResponse()).body, bytes);
}

TEST_F(BackendTest, RemovingIsFinalAndCanBeRepeated) {
    const StoredFile file = ann.await(anns.storeFile("saveData.vardenix", "save"));
    const std::string row = ann.await(anns.save({"Player"}));
    // The second round removes what is already gone and must succeed as well, so a caller can
    // repeat a removal whose answer was lost.
    for (int time = 0; time < 2; ++time) {
        ann.await(anns.remove("Player", row));
        ann.await(anns.removeFile(file.objectId));
    }
    EXPECT_THAT(find(ann, Query("Player")), IsEmpty());
    EXPECT_EQ(ann.await(ann.services().web.get(file.url)).status, 404);
}

TEST_F(BackendTest, OnlyTheOperatorLiftsABan) {
    const std::string record = ann.saveRecord({{"Lv", 5}});
    service.command({"ban", ann.userId});
    const std::string ban = find(ann, Query("Ban")).at(0).objectId;
    // ann can read her own entry, but can neither remove it nor empty its userId. While it stands,
    // both changing her record and making a new one are refused.
    EXPECT_EQ(failureOf(ann, anns.remove("Ban", ban)), 403);
    EXPECT_EQ(failureOf(ann, anns.save({"Ban", ban, {{"userId", {}}}})), 403);
    EXPECT_EQ(failureOf(ann, anns.save({"UPData", record, {{"Lv", 6}}})), 403);
    EXPECT_EQ(failureOf(ann, anns.save({"UPData", "", {{"Lv", 6}}})), 403);

    service.command({"unban", ann.userId});
    EXPECT_THAT(find(ann, Query("Ban")), IsEmpty());
    // The record outlasts the ban: the save is accepted again and returns the old id.
    EXPECT_EQ(ann.saveRecord({{"Lv", 6}}), record);
}

TEST_F(BackendTest, ABannedPlayerIsOnNoBoardWhateverTheyUpload) {
    TestClient carl(service), dora(service);
    ann.saveRecord({{"userName", "ann"}, {"Lv", 5}});
    // bob is banned before he has a record, carl after he has saved one, so both ways of reaching
    // the board are covered.
    service.command({"ban", bob.userId});
    carl.saveRecord({{"userName", "carl"}, {"Lv", 5}});
    // A player may enter themselves on the list, and is then bound by it like anyone else.
    carl.await(carl.services().backend.save({"Ban", "", {{"userId", carl.userId}}}));
    for (TestClient* banned : {&bob, &carl})
        EXPECT_EQ(failureOf(*banned, banned->services().backend.save({"UPData", "", {{"Lv", 6}}})), 403);

    // Put on the list by hand, or by a service of before that let a record be made after the ban.
    dora.saveRecord({{"userName", "dora"}, {"Lv", 5}});
    service.sql("INSERT INTO Ban (objectId, userId) VALUES ('doras', ?)", {dora.userId});
    // dora's row and her ban came in without the ban command, so the restarted service has to
    // bring the two together.
    service.restart();
    TestClient reader(service);
    std::vector<std::string> names;
    for (const BackendRow& row : find(reader, unsanctionedPlayers().descending("Day")))
        names.push_back(row.text("userName"));
    EXPECT_THAT(names, ElementsAre("ann"));
}

TEST_F(BackendTest, ThirtyTwoPlayersAtOnceTakeExactlyTheirSumOffTheBoss) {
    constexpr int players = 32;
    // Read once by ann and shared by the threads, which only read it.
    const BackendRow target = boss();
    std::latch ready(players);
    std::vector<std::thread> crowd;
    // The amounts differ, so a lost or doubled subtraction shows in the sum. player is captured by
    // value because the loop changes it while the threads run.
    for (Long player = 1; player <= players; ++player)
        crowd.emplace_back([&, player] {
            TestClient client(service);
            // Each thread waits here with its client ready, so that the calls go out together and
            // not one after another.
            ready.arrive_and_wait();
            client.await(client.services().backend.decrement(target, "HP", player * 1'000'003, -1000));
        });
    for (std::thread& thread : crowd) thread.join();
    // 1 + 2 + ... + 32 = 528, so 528,001,584 has to be gone, far from the floor of -1000.
    EXPECT_EQ(boss().integer("HP"), 1'000'000'000'000 - Long{528} * 1'000'003);
}

TEST_F(BackendTest, TheBossOnlyFallsAndStopsAtItsFloor) {
    constexpr Long largest = std::numeric_limits<Long>::max();
    service.command({"reset-boss", "300"});
    // The answer is the new value: 300 - 500 = -200, still above the floor.
    EXPECT_EQ(ann.await(anns.decrement(boss(), "HP", 500, -1000)), -200);
    // A floor above the current value must not lift it: the boss stays at -200.
    EXPECT_EQ(ann.await(anns.decrement(boss(), "HP", 0, largest)), -200);
    // Here the caller's floor is far lower, yet the value stops at -1000. Subtracting first would
    // also overflow, since -200 minus the largest value does not fit into 64 bits.
    EXPECT_EQ(ann.await(anns.decrement(boss(), "HP", largest, -largest)), -1000);
    EXPECT_EQ(failureOf(ann, anns.decrement({"WorldBoss", ""}, "HP", 1, -1000)), 404);
}

TEST_F(BackendTest, AServerThatIsDownSilentOrTalkingNonsenseFailsTheCall) {
    using enum TestService::Condition;
    // A server that accepts the call but stays silent counts as unreachable too, so the wait has
    // to end by itself. Both a read and a removal are tried, as the second has no rows to check in
    // its answer.
    for (const auto& [condition, code] : {std::pair(stopped, ServiceError::unreachable),
                                          {hanging, ServiceError::unreachable},
                                          {garbage, ServiceError::badAnswer}}) {
        service.condition = condition;
        EXPECT_EQ(failureOf(ann, anns.find(Query("Version"))), code);
        EXPECT_EQ(failureOf(ann, anns.removeFile("any")), code);
    }
    service.condition = up;
    // The same client works again without a new start once the service is back.
    EXPECT_EQ(find(ann, Query("Version")).at(0).integer32("version"), 66);
}

TEST_F(BackendTest, TheTokenGoesToItsServerAloneAndNothingLeavesTheMachineInTheClear) {
    service.condition = TestService::Condition::garbage;
    Web& web = ann.services().web;
    // The second address begins with the same text as the server's own but is a different one, so
    // comparing beginnings is not enough to decide who gets the token.
    for (const std::string& url : {std::string("https://example.org/file"), service.address() + "0/file"}) {
        ann.await(web.get(url));
        EXPECT_THAT(ann.transport.sent.back().headers, IsEmpty()) << url;
    }
    // The token belongs to the server that issued it. After a change of address, a relative path
    // goes to the new server without it.
    anns.configure({.serverAddress = "https://example.org"});
    ann.await(web.get("/file"));
    EXPECT_FALSE(ann.transport.sent.back().headers.contains("X-Session-Token"));

    ann.transport.sent.clear();
    // The second host merely starts like the local machine's address, and in the third, localhost
    // stands before the @ and is a user name, not the host. A file address is no web request at
    // all.
    for (const char* url : {"http://example.org/", "http://127.0.0.1.example.org/",
                            "http://localhost:1@example.org/", "file:///etc/passwd"})
        EXPECT_EQ(failureOf(ann, web.get(url)), ServiceError::unreachable) << url;
    // Refused before the transport is reached, so not even the request line goes out.
    EXPECT_THAT(ann.transport.sent, IsEmpty());
}

} // namespace
} // namespace morvane
