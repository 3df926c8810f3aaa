#include "services/server/accounts.h"

#include "platform/text.h"
#include "services/secrets.h"

#include <algorithm>
#include <cstdlib>

namespace morvane::server {
namespace {

constexpr std::string_view wrongPassword = "Wrong name or password";
/// A session unused for so long lapses, and the game signs in again as it does after losing its token.
constexpr Long sessionLifetimeSeconds = 30 * 24 * 60 * 60;
/// Noting each use to the second would make every request a write to the disk.
constexpr Long useNotedToSeconds = 60;

struct Account {
    std::string userId, passwordHash;
    bool minor;
};

std::string textOfLength(const Call& call, const std::string& name, std::size_t least, std::size_t most) {
    std::string text = textArgument(call.arguments, name);
    const std::size_t length = utf16Length(text);
    require(length >= least && length <= most, Status::badRequest,
            formatted("The {0} must have {1} to {2} characters", name, least, most));
    return text;
}

Json newSession(const Call& call, const std::string& userId, bool minor) {
    const std::string token = secrets::newToken();
    call.database.run("INSERT INTO sessions (tokenHash, userId, lastUsed) VALUES (?, ?, ?)",
                      {secrets::tokenHash(token), userId, call.unixSeconds});
    return {{"userId", userId}, {"token", token}, {"minor", minor}};
}

/// The third failure in a row costs 5 s, and each further one twice as much, up to some ten minutes.
Long secondsLockedAfter(Long failures) {
    return failures < 3 ? 0 : Long{5} << std::min<Long>(failures - 3, 7);
}

// A try counts as failed until its password is found right, so tries sent all at once are slowed as well. A
// name without an account is checked against a hash all the same, so that the time of the answer tells
// nobody which names exist.
Account beginTry(const Call& call, const std::string& name) {
    Account account{"", secrets::hashOfNoPassword(), false};
    call.database.transaction([&] {
        const auto row = call.database.firstRow(
            "SELECT userId, passwordHash, minor, failures, retryAt FROM accounts WHERE name = ?", {name});
        if (!row) return;
        require(call.unixSeconds >= integerOf(row->at(4)), Status::tooManyTries,
                "Too many tries; wait a while");
        const Long failures = integerOf(row->at(3)) + 1;
        call.database.run("UPDATE accounts SET failures = ?, retryAt = ? WHERE name = ?",
                          {failures, call.unixSeconds + secondsLockedAfter(failures), name});
        account = {textOf(row->at(0)), textOf(row->at(1)), integerOf(row->at(2)) != 0};
    });
    return account;
}

} // namespace

Json signInGuest(const Call& call) {
    const std::string keyHash = secrets::tokenHash(textOfLength(call, "guestKey", 32, 128));
    call.database.run("INSERT OR IGNORE INTO accounts (userId, guestKeyHash) VALUES (?, ?)",
                      {secrets::newObjectId(), keyHash});
    const auto rows = call.database.run("SELECT userId FROM accounts WHERE guestKeyHash = ?", {keyHash});
    return newSession(call, textOf(rows.at(0).at(0)), false);
}

Json registerAccount(const Call& call) {
    const std::string name = textOfLength(call, "name", 1, wire::longestName);
    const std::string password =
        textOfLength(call, "password", wire::shortestPassword, wire::longestPassword);
    const bool minor = flagArgument(call.arguments, "minor");
    const auto made = call.database.firstRow(
        "INSERT OR IGNORE INTO accounts (userId, name, passwordHash, minor) VALUES (?, ?, ?, ?) RETURNING userId",
        {secrets::newObjectId(), name, secrets::passwordHash(password), Long{minor}});
    require(made.has_value(), Status::conflict, "The name is taken");
    return newSession(call, textOf(made->at(0)), minor);
}

Json signIn(const Call& call) {
    const std::string password = textArgument(call.arguments, "password");
    const Account account = beginTry(call, textArgument(call.arguments, "name"));
    const bool matches = secrets::passwordMatches(account.passwordHash, password);
    require(matches && !account.userId.empty(), Status::unauthorised, wrongPassword);
    call.database.run("UPDATE accounts SET failures = 0, retryAt = 0 WHERE userId = ?", {account.userId});
    return newSession(call, account.userId, account.minor);
}

void forgetLapsedSessions(Database& database, Long unixSeconds) {
    database.run("DELETE FROM sessions WHERE lastUsed <= ?", {unixSeconds - sessionLifetimeSeconds});
}

Json signOut(const Call& call) {
    call.database.run("DELETE FROM sessions WHERE tokenHash = ?", {secrets::tokenHash(call.sessionToken)});
    return Json::object();
}

std::string userOfSession(Database& database, const std::string& token, Long unixSeconds) {
    const std::string tokenHash = secrets::tokenHash(token);
    const auto row =
        database.firstRow("SELECT userId, lastUsed FROM sessions WHERE tokenHash = ?", {tokenHash});
    const Long lastUsed = row ? integerOf(row->at(1)) : 0;
    if (row && lastUsed <= unixSeconds - sessionLifetimeSeconds)
        database.run("DELETE FROM sessions WHERE tokenHash = ?", {tokenHash});
    require(row && lastUsed > unixSeconds - sessionLifetimeSeconds, Status::unauthorised, wire::notSignedIn);
    if (std::abs(unixSeconds - lastUsed) >= useNotedToSeconds)
        database.run("UPDATE sessions SET lastUsed = ? WHERE tokenHash = ?", {unixSeconds, tokenHash});
    return textOf(row->at(0));
}

} // namespace morvane::server
