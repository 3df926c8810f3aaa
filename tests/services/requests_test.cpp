// The service as any HTTP client meets it.
#include "platform/sha1.h"
#include "services/secrets.h"
#include "services/server/command_line.h"
#include "services/wire.h"
#include "support/caller_from.h"
#include "support/test_client.h"
#include "support/test_service.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

namespace morvane {
namespace {

using testing::HasSubstr;
using testing::Not;
using wire::Json;

// Each test gets a fresh service and one client joined to it. The client is built from the
// service, so `service` must stay declared first: it is then constructed before the client and
// destroyed after it.
struct RequestsTest : testing::Test {
    // The body is passed as a plain string and not as Json, so a test can send text that does not
    // parse.
    HttpResponse post(const std::string& path, const std::string& body) {
        return client.await(client.services().web.post(path, "application/json", body));
    }

    // The name is fixed, so two calls in one test speak of the same account, and the operation
    // alone decides whether it is made or signed in to.
    HttpResponse account(const std::string& operation, const std::string& password) {
        return post("/api/accounts/" + operation,
                    Json{{"name", "旅人"}, {"password", password}, {"minor", true}}.dump());
    }

    // Sends a signed gift code request for `player`, with `changes` laid over its fields. The
    // signature is the SHA-1 of the time, the nonce and the client id joined together, so a
    // changed time or client id is signed anew, while a changed character id leaves the signature
    // as it was.
    static HttpResponse redeem(TestClient& player, const std::string& code,
                               const Json& changes = Json::object()) {
        const std::string clientId(settings::clientId);
        // Read from `changes` before signing: a forged time then carries a matching signature, and
        // can only be refused for the time itself.
        const Long time = changes.value("timestamp", player.clock.unixSeconds());
        Json body{{"client_id", clientId},
                  {"gift_code", code},
                  {"character_id", player.userId},
                  {"nonce_str", "A1B2C"},
                  {"timestamp", time},
                  {"sign", sha1Hex(std::to_string(time) + "A1B2C" + changes.value("client_id", clientId))}};
        // The changes go in last, so a `sign` among them replaces the one computed above.
        body.update(changes);
        return player.await(
            player.services().web.post("/api/v1.0/cdk/game/submit-simple", "application/json", body.dump()));
    }

    /// Every byte that the service keeps.
    std::string stored() const {
        std::string bytes;
        // SQLite's shared-memory file is only an index, so it is left out, but a write-ahead log
        // is read, since fresh rows may be there and not yet in the database. A file that cannot
        // be read adds nothing.
        for (const auto& file : std::filesystem::directory_iterator(service.folder.path()))
            if (file.path().extension() != ".db-shm") bytes += FileSystem().read(file.path()).value_or("");
        return bytes;
    }

    TestService service;
    TestClient client{service};
};

TEST_F(RequestsTest, ABadRequestGetsAReasonAndChangesNothing) {
    // `Lv` is a good field, so a refusal is owed to what is added after it. The text goes in raw:
    // `"Day":"old"` makes the fields `{"Lv":1,"Day":"old"}`.
    const auto save = [](const std::string& fields) {
        return R"({"class":"UPData","objectId":"","fields":{"Lv":1,)" + fields + "}}";
    };
    // All three parts are pasted in as raw JSON, and an empty string leaves an empty array, so
    // each case spoils one part of an otherwise plain query.
    const auto find = [](const std::string& where, const std::string& order, const std::string& limit) {
        return R"({"class":"UPData","where":[)" + where + R"(],"order":[)" + order + R"(],"limit":)" + limit +
               "}";
    };
    // The numbers sit just past what a column can hold: 9223372036854775808 is one more than the
    // largest signed 64-bit integer, 2147483648 one more than the largest 32-bit one, and 1e39
    // exceeds a float's 3.4e38. The long names part two refusals: 2000 letters are a bad value,
    // 40000 too large a body.
    const struct {
        std::string path, body;
        int status;
    } cases[] = {
        {"/api/rows/save", "{", 400},
        {"/api/rows/save", "[]", 400},
        {"/api/rows/save", R"({"class":"accounts","objectId":"","fields":{}})", 404},
        {"/api/rows/save", R"({"class":"UPData","objectId":""})", 400},
        {"/api/rows/save", save(R"("Lv = 2, Def":1)"), 400},
        {"/api/rows/save", save(R"("updatedAt":1)"), 400},
        {"/api/rows/save", save(R"("Day":"old")"), 400},
        {"/api/rows/save", save(R"("Day":1.5)"), 400},
        {"/api/rows/save", save(R"("Day":9223372036854775808)"), 400},
        {"/api/rows/save", save(R"("BBLv":2147483648)"), 400},
        {"/api/rows/save", save(R"("BBChengZhang":1e39)"), 400},
        {"/api/rows/save", save(R"("Day":)" + std::string(15000, '[') + std::string(15000, ']')), 400},
        {"/api/rows/save", save(R"("userName":")" + std::string(2000, 'x') + '"'), 400},
        {"/api/rows/save", save(R"("userName":")" + std::string(40000, 'x') + '"'), 413},
        {"/api/rows/find", find(R"({"key":"1 OR Lv","test":"equal","value":1})", "", "1"), 400},
        {"/api/rows/find", find(R"({"key":"Lv","test":"like","value":1})", "", "1"), 400},
        {"/api/rows/find", find("7", "", "1"), 400},
        {"/api/rows/find", find("", R"({"key":"random","descending":true})", "1"), 400},
        {"/api/rows/find", find("", "", "-1"), 400},
        {"/api/files/store", std::string(5'000'000, 'x'), 413},
        {"/api/nothing", "{}", 404},
    };
    for (const auto& bad : cases) {
        const HttpResponse response = post(bad.path, bad.body);
        // One body is five million letters long, so a failure shows only the first hundred.
        EXPECT_EQ(response.status, bad.status) << bad.body.substr(0, 100);
        EXPECT_TRUE(Json::parse(response.body).at("error").is_string());
    }
    // A row in either table would make the union non-empty, so one query answers for both. It runs
    // after all the cases, and so does not tell which of them wrote.
    EXPECT_TRUE(service.sql("SELECT 1 FROM UPData UNION SELECT 1 FROM files").empty());
}

// A request that the client really sent is replayed outside the client, each time with a single
// header spoilt, so that each status can be laid to that header.
TEST_F(RequestsTest, EachHeaderIsCheckedAndASignOutEndsTheToken) {
    client.saveRecord({});
    const HttpRequest good = client.transport.sent.back();
    const auto statusOf = [](const HttpRequest& request) {
        return fetch(request).value_or(HttpResponse()).status;
    };
    // Appending to the header spoils a value that is there and creates one that is not. Every pass
    // starts from a new copy of `good`, so the changes do not add up.
    for (const auto& [header, status] : {std::pair(wire::clientIdHeader, 403),
                                         {wire::clientTokenHeader, 403},
                                         {wire::sessionHeader, 401},
                                         {"Content-Encoding", 411}}) {
        HttpRequest forged = good;
        forged.headers[header] += "x";
        EXPECT_EQ(statusOf(forged), status) << header;
    }
    // The untouched request still passes, which shows that the forgeries were refused for their
    // headers and did not end the session. The same request then fails once the sign-out has ended
    // its token.
    EXPECT_EQ(statusOf(good), 200);
    client.await(client.services().accounts.signOut());
    EXPECT_EQ(statusOf(good), 401);
}

TEST_F(RequestsTest, HeadersCannotSwellARequestOrItsAnswer) {
    client.await(client.services().backend.storeFile("save", "progress"));
    HttpRequest request = client.transport.sent.back();
    // The body is still what the client sent, and only its label claims to be multipart. The
    // service must store the file all the same, or the answer would have no `url` to read below.
    request.headers["Content-Type"] = "multipart/form-data; boundary=b";
    const Json file = Json::parse(fetch(request).value_or(HttpResponse()).body);

    // The answer gives the file's place relative to the service, so the address goes in front. The
    // request keeps its other headers for the download.
    request.url = service.address() + file.at("url").get<std::string>();
    request.body.reset();
    // Three overlapping ranges of an eight-byte file would, if honoured, return it three times
    // over. The expected answer is the file once.
    request.headers["Range"] = "bytes=0-,0-,0-";
    EXPECT_EQ(fetch(request).value_or(HttpResponse()).body, "progress");

    // Each header is 6000 letters, 18000 together, so it is their sum that has to be refused.
    // Which status refuses it is left open.
    for (const char* name : {"A", "B", "C"}) request.headers[name] = std::string(6000, 'x');
    EXPECT_FALSE(fetch(request).value_or(HttpResponse()).succeeded());
}

TEST_F(RequestsTest, NoSecretIsStoredAndANameIsTakenOnce) {
    const Json session = Json::parse(account("register", "open sesame").body);
    // A different password does not help: the name alone decides the conflict.
    EXPECT_EQ(account("register", "another one").status, 409);
    const Json again = Json::parse(account("sign-in", "open sesame").body);
    EXPECT_EQ(again.at("userId"), session.at("userId"));
    EXPECT_EQ(again.at("minor"), true);

    // The first request that the client sent is its guest sign-in, which carries the key. This
    // relies on nothing being sent before it.
    const std::string guestKey = Json::parse(client.transport.sent.front().body.value_or("")).at("guestKey");
    const std::string bytes = stored();
    // Finding the hash proves that `stored()` did read the account's data. Without this, the
    // searches below would also pass on an empty string.
    EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
    for (const std::string& secret :
         {std::string("open sesame"), session.at("token").get<std::string>(), guestKey})
        EXPECT_EQ(bytes.find(secret), std::string::npos);
}

// Three wrong guesses bring a wait of five seconds, and a fourth after it a wait of ten. During a
// wait even the right password gets 429, so guesses learn nothing from it.
TEST_F(RequestsTest, WrongPasswordsAreSlowedMoreAndMore) {
    account("register", "open sesame");
    for (int tries = 0; tries < 3; ++tries) EXPECT_EQ(account("sign-in", "a guess").status, 401);
    EXPECT_EQ(account("sign-in", "open sesame").status, 429);
    client.clock.advance(5);
    EXPECT_EQ(account("sign-in", "a guess").status, 401);
    client.clock.advance(9);
    // Nine of the ten seconds have passed. This refused try does not start the wait again, since
    // one more second is enough below.
    EXPECT_EQ(account("sign-in", "open sesame").status, 429);
    client.clock.advance(1);
    EXPECT_EQ(account("sign-in", "open sesame").status, 200);
    // A 401 and not a 429: the successful sign-in has cleared the earlier failures.
    EXPECT_EQ(account("sign-in", "a guess").status, 401);
}

// Hash checks are counted instead of timed, so the result does not hang on the machine's speed. An
// unknown name that skipped the check would answer sooner and so give away which names exist.
TEST_F(RequestsTest, AnUnknownNameCostsAsMuchHashingAsAWrongPassword) {
    account("register", "open sesame");
    const struct {
        const char* name;
        const char* password;
        int status;
    } tries[] = {{"旅人", "a guess", 401}, {"路人", "a guess", 401}, {"旅人", "open sesame", 200}};
    for (const auto& attempt : tries) {
        // The count runs on through the whole process, so only its growth around this one request
        // matters.
        const long checksBefore = secrets::passwordChecks();
        const HttpResponse response = post(
            "/api/accounts/sign-in", Json{{"name", attempt.name}, {"password", attempt.password}}.dump());
        EXPECT_EQ(response.status, attempt.status) << attempt.name;
        EXPECT_EQ(secrets::passwordChecks() - checksBefore, 1) << attempt.name;
    }
}

// Thirty days of the service's use: another player's calls count them, the clock alone does not.
TEST_F(RequestsTest, ASessionLapsesAfterThirtyDaysUnusedAndTheClientLetsItGo) {
    constexpr double day = 24 * 60 * 60;
    TestClient other(service);
    // Both clocks move together, and then the other player's call lets the service see the new
    // time before `client` speaks again.
    const auto passWhileOthersPlay = [&](double seconds) {
        client.clock.advance(seconds);
        other.clock.advance(seconds);
        other.saveRecord({{"Lv", 1}});
    };
    // Three gaps of a minute under thirty days come to nearly ninety, so the session can only
    // survive if each use renews it.
    for (int use = 0; use < 3; ++use) {
        passWhileOthersPlay(30 * day - 60);
        EXPECT_NO_THROW(client.saveRecord({{"Lv", use + 1}})) << use;
    }
    passWhileOthersPlay(30 * day);
    // Caught by hand because both the code and the message are checked.
    try {
        client.saveRecord({{"Lv", 9}});
        ADD_FAILURE() << "The lapsed session was taken";
    } catch (const ServiceError& error) {
        EXPECT_EQ(error.code(), 401);
        EXPECT_THAT(error.what(), HasSubstr(wire::notSignedIn));
    }
    EXPECT_EQ(client.await(client.services().accounts.currentUser()), std::nullopt);
    // The level is still 3, from the last save that was taken, so the refused 9 was not written.
    EXPECT_EQ(service.sql("SELECT Lv FROM UPData WHERE userId = ?", {client.userId}).at(0).at(0),
              FieldValue(3));
    EXPECT_TRUE(service.sql("SELECT 1 FROM sessions WHERE userId = ?", {client.userId}).empty());
}

// Only the service inside the game takes a device's word for its guest's user id, and only for a guest whose
// key and id it has no account for. `again` asks for that alone: it opens no session otherwise.
TEST(GuestsMadeAgain, OnlyTheDevicesOwnServiceTakesTheUserIdAndOnlyForAnAccountThatItLost) {
    // Twenty-four lower-case hexadecimal digits. The same digits with capitals are among the cases
    // as no user id.
    const std::string lost = "0123456789abcdef01234567";
    // `keyKnown` and `idTaken` say which accounts exist beforehand, `again` and `userId` what the
    // device sends, and `status` and `madeAgain` what it must get back.
    struct Case {
        const char* name;
        TestService::Hosting hosting;
        bool keyKnown, idTaken, again;
        std::string userId;
        int status;
        bool madeAgain;
    };
    using enum TestService::Hosting;
    // Most situations come twice. Without `again`, a device that cannot have its old id still gets
    // 200 and some account; with it, the same situation ends in 401.
    const std::vector<Case> cases{
        {"a lost guest", devicesOwn, false, false, false, lost, 200, true},
        {"a lost guest, again", devicesOwn, false, false, true, lost, 200, true},
        {"a guest still known", devicesOwn, true, false, false, lost, 200, false},
        {"a guest still known, again", devicesOwn, true, false, true, lost, 401, false},
        {"an id that another account has", devicesOwn, false, true, false, lost, 200, false},
        {"an id that another account has, again", devicesOwn, false, true, true, lost, 401, false},
        {"no user id", devicesOwn, false, false, false, "", 200, false},
        {"what is no user id", devicesOwn, false, false, false, "0123456789ABCDEF01234567", 200, false},
        {"a hosted service", hosted, false, false, false, lost, 200, false},
        {"a hosted service, again", hosted, false, false, true, lost, 401, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TestService service(each.hosting);
        const std::string key = secrets::newToken();
        if (each.keyKnown)
            service.sql("INSERT INTO accounts (userId, guestKeyHash) VALUES ('known0000000000000000000', ?)",
                        {secrets::tokenHash(key)});
        // This account has a name but no guest key, so the id is taken while the device's key
        // stays unknown.
        if (each.idTaken) service.sql("INSERT INTO accounts (userId, name) VALUES (?, '旅人')", {lost});
        Json arguments{{"guestKey", key}};
        if (!each.userId.empty()) arguments["userId"] = each.userId;
        if (each.again) arguments["again"] = true;
        const auto accountsBefore = service.sql("SELECT count(*) FROM accounts");
        const CallerFrom::Answer answer =
            CallerFrom(service.address(), 2).post("/api/accounts/guest", arguments);
        ASSERT_EQ(answer.status, each.status) << answer.body;
        // A refusal must leave no trace, neither an account nor a session. There is no user id in
        // such an answer, so the rest is skipped.
        if (answer.status != 200) {
            EXPECT_EQ(service.sql("SELECT count(*) FROM accounts"), accountsBefore);
            EXPECT_TRUE(service.sql("SELECT 1 FROM sessions").empty());
            continue;
        }
        const std::string userId = answer.json().at("userId");
        EXPECT_EQ(answer.json().value("madeAgain", false), each.madeAgain);
        // A known key wins over the id that was sent, a guest made again gets the lost id back,
        // and anyone else must get a different one.
        if (each.keyKnown)
            EXPECT_EQ(userId, "known0000000000000000000");
        else if (each.madeAgain)
            EXPECT_EQ(userId, lost);
        else
            EXPECT_NE(userId, lost);
    }
}

// The service inside the game runs on the device's clock, which its player may set a year ahead and back.
TEST_F(RequestsTest, ASessionOutlivesJumpsOfTheClock) {
    // A year ahead, back to the start, and ahead again. Nobody else calls in between, so no use of
    // the service counts against the session.
    for (const double days : {365, -365, 365}) {
        client.clock.set(client.clock.now().plusDays(days));
        EXPECT_NO_THROW(client.saveRecord({{"Lv", 1}})) << days;
    }
    EXPECT_NE(client.await(client.services().accounts.currentUser()), std::nullopt);
}

TEST_F(RequestsTest, AGiftCodeIsCheckedAndServesEachPlayerOnce) {
    // The standard test value for SHA-1. `redeem()` signs with this function, so a fault in it
    // would otherwise show up as puzzling refusals.
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    TestClient other(service);
    const std::string code = service.command({"gift-code", "37"});
    const Long now = client.clock.unixSeconds();
    // Each forgery changes one field. The times lie 301 seconds off on either side, and the last
    // asks for another player's character through this client's session.
    for (const Json& forgery :
         {Json{{"sign", sha1Hex("")}}, Json{{"client_id", "another"}}, Json{{"timestamp", now - 301}},
          Json{{"timestamp", now + 301}}, Json{{"character_id", other.userId}}})
        EXPECT_EQ(redeem(client, code, forgery).status, 403) << forgery;
    // The code is compared exactly, so a trailing space makes it an unknown one.
    EXPECT_EQ(redeem(client, code + " ").status, 404);

    // Rows count from 1 and the array from 0, so row 37 is index 36. That it succeeds also shows
    // that the refusals above did not use the code up.
    EXPECT_EQ(Json::parse(redeem(client, code).body).at("activity_id"), settings::activityIds[36]);
    EXPECT_EQ(redeem(client, code).status, 409);
    EXPECT_EQ(redeem(other, code).status, 200);
}

TEST_F(RequestsTest, AServiceThatCannotStartMakesNoDatabase) {
    // The running service holds this port, so a second one is sure to fail to take it.
    const std::string takenPort = service.address().substr(service.address().rfind(':') + 1);
    const std::string database = service.folder.path() + "/hosted.db";
    const std::vector<std::vector<std::string>> refusals{
        {"serve", "--port", takenPort},
        {"serve", "--port", "0", "--certificate", database + ".pem", "--key", database + ".pem"}};
    // Taken by copy, because the database's words are appended to each.
    for (std::vector<std::string> words : refusals) {
        words.insert(words.end(), {"--database", database});
        EXPECT_THROW(service.command(words), std::runtime_error) << testing::PrintToString(words);
        EXPECT_FALSE(std::filesystem::exists(database)) << testing::PrintToString(words);
    }

    // Nor the data folder where its database goes by default.
    const std::string dataHome = service.folder.path() + "/data";
    const char* usual = std::getenv("XDG_DATA_HOME");
    // The value is copied, since the pointer from getenv() may not outlive the setenv() below.
    const std::optional<std::string> kept = usual ? std::optional<std::string>(usual) : std::nullopt;
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    std::ostringstream out, errors;
    // Called directly, without `--database`, so that the default place is used. Here failure is
    // the returned 1 and not an exception.
    EXPECT_EQ(server::runCommandLine({"serve", "--port", takenPort}, out, errors), 1);
    // The environment belongs to the whole process, so it is put back for the tests that follow,
    // and removed if it was not set.
    kept ? ::setenv("XDG_DATA_HOME", kept->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    EXPECT_FALSE(std::filesystem::exists(dataHome + "/morvane"));
}

TEST_F(RequestsTest, TheOperatorIsHelpedAndKeptFromMistakes) {
    // A name that the service no longer takes may still be in the database from before it judged names.
    service.sql("UPDATE UPData SET userName = ? WHERE objectId = ?",
                {std::string("旅\x1B\t\xC2\x9B人"), client.saveRecord({{"userName", "旅人"}, {"Lv", 3}})});
    // Escape, tab and the two-byte control character U+009B each become one question mark, hence
    // three. A raw tab would have looked like another column.
    EXPECT_THAT(service.command({"players", "人"}), HasSubstr(client.userId + "\t3\t旅???人"));
    EXPECT_THAT(service.command({"players", "客"}), Not(HasSubstr(client.userId)));
    EXPECT_THAT(service.command({"--help"}), HasSubstr("gift-code ROW [CODE]"));
    // A code given by the operator is used as it stands. It must be set before the mistakes below,
    // where row 1 is refused the same code.
    EXPECT_EQ(service.command({"gift-code", "50", "SPRING"}), "SPRING");

    // Rows run from 1 to 50, so 0 and 51 fall just outside. A database that does not exist is
    // refused as a likely slip of the pen, and a number with letters after it is not read as far
    // as it goes.
    const std::vector<std::vector<std::string>> mistakes{
        {},
        {"fly"},
        {"ban"},
        {"ban", "nobody"},
        {"gift-code", "0"},
        {"gift-code", "51"},
        {"gift-code", "1", "SPRING"},
        {"min-version", "67x"},
        {"reset-boss", "0"},
        {"gift-code", "1", "--database", service.folder.path() + "/typo.db"},
        {"serve", "--port"},
        {"serve", "--key", "key.pem"},
        {"serve", "--host", "0.0.0.0"}};
    for (const auto& words : mistakes)
        EXPECT_THROW(service.command(words), std::runtime_error) << testing::PrintToString(words);
}

} // namespace
} // namespace morvane
