#include "services/server/accounts.h"

#include "platform/text.h"
#include "services/secrets.h"

#include <algorithm>

namespace morvane::server {
namespace {

constexpr std::string_view wrongPassword = "Wrong name or password";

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

Json newSession(Database& database, const std::string& userId, bool minor) {
    const std::string token = secrets::newToken();
    database.run("INSERT INTO sessions VALUES (?, ?)", {secrets::tokenHash(token), userId});
    return {{"userId", userId}, {"token", token}, {"minor", minor}};
}

/// The third failure in a row costs 5 s, and each further one twice as much, up to some ten minutes.
Long secondsLockedAfter(Long failures) {
    return failures < 3 ? 0 : Long{5} << std::min<Long>(failures - 3, 7);
}

// A try counts as failed until its password is found right, so tries sent all at once are slowed as well.
Account beginTry(const Call& call, const std::string& name) {
    Account account{};
    call.database.transaction([&] {
        const auto row = call.database.firstRow(
            "SELECT userId, passwordHash, minor, failures, retryAt FROM accounts WHERE name = ?", {name});
        require(row.has_value(), Status::unauthorised, wrongPassword);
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
    return newSession(call.database, textOf(rows.at(0).at(0)), false);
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
    return newSession(call.database, textOf(made->at(0)), minor);
}

Json signIn(const Call& call) {
    const std::string password = textArgument(call.arguments, "password");
    const Account account = beginTry(call, textArgument(call.arguments, "name"));
    require(secrets::passwordMatches(account.passwordHash, password), Status::unauthorised, wrongPassword);
    call.database.run("UPDATE accounts SET failures = 0, retryAt = 0 WHERE userId = ?", {account.userId});
    return newSession(call.database, account.userId, account.minor);
}

Json signOut(const Call& call) {
    call.database.run("DELETE FROM sessions WHERE tokenHash = ?", {secrets::tokenHash(call.sessionToken)});
    return Json::object();
}

std::string userOfSession(Database& database, const std::string& token) {
    const auto row =
        database.firstRow("SELECT userId FROM sessions WHERE tokenHash = ?", {secrets::tokenHash(token)});
    require(row.has_value(), Status::unauthorised, wire::notSignedIn);
    return textOf(row->at(0));
}

} // namespace morvane::server
