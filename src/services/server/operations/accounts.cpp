#include "services/server/operations/accounts.h"

#include "platform/text.h"
#include "services/secrets.h"
#include "services/server/operations/allowances.h"
#include "services/server/policy/hashing_pool.h"
#include "services/server/policy/limits.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <variant>

namespace morvane::server {
namespace {

constexpr std::string_view wrongPassword = "Wrong name or password";

struct Account {
    std::string userId, passwordHash;
    bool minor = false;
};

std::string textOfLength(const Call& call, const std::string& name, std::size_t least, std::size_t most) {
    std::string text = textArgument(call.arguments, name);
    const std::size_t length = utf16Length(text);
    require(length >= least && length <= most, Status::badRequest,
            formatted("The {0} must have {1} to {2} characters", name, least, most));
    return text;
}

/// Runs in the transaction that signs the player in, so that each sign-in is one commit, and is the last
/// that it writes: what the sign-in stored is counted against the service's storage.
Json newSession(const Call& call, const std::string& userId, bool minor) {
    const std::string token = secrets::newToken();
    call.database.run("INSERT INTO sessions (tokenHash, userId, lastUsed) VALUES (?, ?, ?)",
                      {secrets::tokenHash(token), userId, call.unixSeconds});
    call.database.run("DELETE FROM sessions WHERE userId = ?1 AND rowid NOT IN (SELECT rowid FROM sessions"
                      " WHERE userId = ?1 ORDER BY lastUsed DESC, rowid DESC LIMIT ?2)",
                      {userId, sessionsPerPlayer});
    requireRoom(call, userId);
    return {{"userId", userId}, {"token", token}, {"minor", minor}};
}

/// Runs in the transaction that signs the player in. This machine's own address, which has no share of the
/// hashing to keep, is not noted.
void noteRightSignIn(const Call& call, const std::string& userId) {
    if (call.address.empty()) return;
    call.database.run("INSERT INTO signIns (userId, address, firstSignIn, lastSignIn) VALUES (?1, ?2, ?3, ?3)"
                      " ON CONFLICT (userId, address) DO UPDATE SET lastSignIn = excluded.lastSignIn",
                      {userId, addressText(call), call.unixSeconds});
    call.database.run("DELETE FROM signIns WHERE userId = ?1 AND address NOT IN (SELECT address FROM signIns"
                      " WHERE userId = ?1 ORDER BY lastSignIn DESC LIMIT ?2)",
                      {userId, knownAddressesPerPlayer});
}

/// Where failures are counted: for a name from one address, or for an address over all names.
struct TryTable {
    const char *name, *key, *where, *values;
};

constexpr TryTable byName{"nameTries", "name, address", "name = ? AND address = ?", "?, ?"};
constexpr TryTable byAddress{"addressTries", "address", "address = ?", "?"};

/// The failures counted for a name from the caller's address, and for the address over all names. This
/// machine's own address, where a proxy would call from, is counted by name alone.
class Tries {
public:
    /// A name is kept as its hash: one that was sent in error may be a password, and one of any length costs
    /// the same.
    Tries(const Call& call, const std::string& name)
        : call_(call), nameKey_{secrets::tokenHash(name), addressText(call)} {}

    /// Refuses with 429 while either is locked, a name without an account as any other.
    void requireUnlocked() const {
        const Long retryAt = std::max(lockedUntil(byName, nameKey_), lockedUntil(byAddress, addressKey()));
        if (retryAt > call_.unixSeconds)
            throw Refusal(Status::tooManyTries, "Too many tries; wait a while",
                          static_cast<int>(retryAt - call_.unixSeconds));
    }

    // A try counts as failed until its password is found right, so tries sent all at once are slowed as well.
    void countAsFailed() const {
        call_.database.transaction([&] {
            for (const TryTable* table : {&byName, &byAddress})
                call_.database.run(formatted("DELETE FROM {0} WHERE lastFailure <= ?", table->name),
                                   {call_.unixSeconds - failuresForgottenAfterSeconds});
            requireUnlocked();
            addressLockedUntil_ = lockedUntil(byAddress, addressKey());
            nameLockedUntil_ = lockedUntil(byName, nameKey_);
            fail(byName, nameKey_, nameLockout);
            if (!call_.address.empty()) fail(byAddress, addressKey(), addressLockout);
        });
    }

    /// Takes back the failure that this try counted, as though it had never come: its hash said nothing.
    void uncount() const {
        call_.database.transaction([&] {
            for (const auto& [table, key, lockedBefore] : {std::tuple{&byName, nameKey_, nameLockedUntil_},
                                                           {&byAddress, addressKey(), addressLockedUntil_}}) {
                if (table == &byAddress && call_.address.empty()) continue;
                Database::Values values{lockedBefore};
                values.insert(values.end(), key.begin(), key.end());
                call_.database.run(
                    formatted("UPDATE {0} SET failures = failures - 1, retryAt = min(retryAt, ?)"
                              " WHERE {1}",
                              table->name, table->where),
                    values);
                call_.database.run(
                    formatted("DELETE FROM {0} WHERE failures <= 0 AND {1}", table->name, table->where), key);
            }
        });
    }

    /// The name's failures from this address end; the address keeps those it had before this try, and the
    /// lock. Runs in the transaction that opens the session.
    void forgiveThisOne() const {
        call_.database.run("DELETE FROM nameTries WHERE name = ? AND address = ?", nameKey_);
        call_.database.run(
            "UPDATE addressTries SET failures = failures - 1, retryAt = min(retryAt, ?) WHERE address = ?",
            {addressLockedUntil_, addressKey().at(0)});
    }

private:
    Database::Values addressKey() const { return {nameKey_.at(1)}; }

    Long lockedUntil(const TryTable& table, const Database::Values& key) const {
        const auto row = call_.database.firstRow(
            formatted("SELECT retryAt FROM {0} WHERE {1}", table.name, table.where), key);
        return row ? integerOf(row->at(0)) : 0;
    }

    void fail(const TryTable& table, Database::Values key, const Lockout& lockout) const {
        const auto row = call_.database.firstRow(
            formatted("SELECT failures FROM {0} WHERE {1}", table.name, table.where), key);
        const Long failures = (row ? integerOf(row->at(0)) : 0) + 1;
        key.insert(key.end(),
                   {failures, call_.unixSeconds + lockout.secondsAfter(failures), call_.unixSeconds});
        call_.database.run(formatted("INSERT OR REPLACE INTO {0} ({1}, failures, retryAt, lastFailure)"
                                     " VALUES ({2}, ?, ?, ?)",
                                     table.name, table.key, table.values),
                           key);
    }

    const Call& call_;
    Database::Values nameKey_;
    mutable Long addressLockedUntil_ = 0, nameLockedUntil_ = 0; ///< As they were before this try counted.
};

/// What `hash` gives; when it has too little memory to run, the caller is told to come back, as when the
/// hashing is too busy to take it.
template <typename Hash>
auto hashed(Hash hash) {
    try {
        return hash();
    } catch (const secrets::NoMemoryToHash&) {
        throw Refusal(Status::unavailable, "The service is busy; try again soon",
                      HashingPool::retryAfterSeconds);
    }
}

// A name without an account is checked against a hash all the same, so that the time of the answer tells
// nobody which names exist.
Account accountNamed(const Call& call, const std::string& name) {
    const auto row =
        call.database.firstRow("SELECT userId, passwordHash, minor FROM accounts WHERE name = ?", {name});
    if (!row) return {"", secrets::hashOfNoPassword(), false};
    return {textOf(row->at(0)), textOf(row->at(1)), integerOf(row->at(2)) != 0};
}

// The user id that the device remembers for its guest, where the call names one that could be a user id.
std::optional<std::string> formerGuestId(const Call& call) {
    if (!call.arguments.contains("userId")) return std::nullopt;
    std::string userId = textArgument(call.arguments, "userId");
    constexpr std::size_t userIdLength = 24; // As secrets::newObjectId() makes them.
    const bool looksRight =
        userId.size() == userIdLength && userId.find_first_not_of("0123456789abcdef") == std::string::npos;
    return looksRight ? std::optional(std::move(userId)) : std::nullopt;
}

} // namespace

// A service that is the device's own takes the device's word for its guest's id, where no account has the
// key or the id: the account was lost with the database, and the device is where it lives. `again` asks for
// that alone, for a device whose session was refused: it opens no session for a guest that the service still
// knows, whose session has lapsed.
Json signInGuest(const Call& call) {
    const std::string keyHash = secrets::tokenHash(textOfLength(call, "guestKey", 32, 128));
    const std::optional<std::string> former = formerGuestId(call);
    const bool again = call.arguments.contains("again") && flagArgument(call.arguments, "again");
    Json session;
    call.database.transaction([&] {
        const auto known =
            call.database.firstRow("SELECT userId FROM accounts WHERE guestKeyHash = ?", {keyHash});
        const bool makeAgain = !known && call.devicesOwn && former &&
                               !call.database.firstRow("SELECT 1 FROM accounts WHERE userId = ?", {*former});
        require(!again || makeAgain, Status::unauthorised, wire::notSignedIn);
        std::string userId = known ? textOf(known->at(0)) : makeAgain ? *former : secrets::newObjectId();
        if (!known) {
            spendAllowance(call, accountsPerAddress, 1);
            call.database.run("INSERT INTO accounts (userId, guestKeyHash, madeAt) VALUES (?, ?, ?)",
                              {userId, keyHash, call.unixSeconds});
        }
        session = newSession(call, userId, false);
        if (makeAgain) session["madeAgain"] = true;
    });
    return session;
}

Json registerAccount(const Call& call) {
    const std::string name = textOfLength(call, "name", 1, wire::longestName);
    const std::string password =
        textOfLength(call, "password", wire::shortestPassword, wire::longestPassword);
    const bool minor = flagArgument(call.arguments, "minor");
    requireAllowance(call, accountsPerAddress, 1);
    std::string hash;
    hashingPool().run(call.address, [&] { hash = hashed([&] { return secrets::passwordHash(password); }); });
    Json session;
    call.database.transaction([&] {
        const auto made = call.database.firstRow(
            "INSERT OR IGNORE INTO accounts (userId, name, passwordHash, minor, madeAt)"
            " VALUES (?, ?, ?, ?, ?) RETURNING userId",
            {secrets::newObjectId(), name, hash, Long{minor}, call.unixSeconds});
        require(made.has_value(), Status::conflict, "The name is taken");
        spendAllowance(call, accountsPerAddress, 1);
        noteRightSignIn(call, textOf(made->at(0)));
        session = newSession(call, textOf(made->at(0)), minor);
    });
    return session;
}

// A try that is already locked out costs no hashing, and one that the pool turns away, or that had too little
// memory to hash, counts for nothing.
Json signIn(const Call& call) {
    const std::string password = textArgument(call.arguments, "password");
    const std::string name = textArgument(call.arguments, "name");
    const Tries tries(call, name);
    tries.requireUnlocked();
    Account account;
    bool matches = false;
    hashingPool().run(
        call.address,
        [&] {
            tries.countAsFailed();
            try {
                // The hash that a name without an account is checked against is made on its first use,
                // and may find no memory just as the check may.
                matches = hashed([&] {
                    account = accountNamed(call, name);
                    return secrets::passwordMatches(account.passwordHash, password);
                });
            } catch (const Refusal&) {
                tries.uncount();
                throw;
            }
        },
        [&]() -> std::optional<HashingPool::Known> {
            const std::optional<Long> since = knownHereSince(call, name);
            if (!since) return std::nullopt;
            return HashingPool::Known{*since, name};
        }());
    require(matches && !account.userId.empty(), Status::unauthorised, wrongPassword);
    Json session;
    call.database.transaction([&] {
        tries.forgiveThisOne();
        noteRightSignIn(call, account.userId);
        session = newSession(call, account.userId, account.minor);
    });
    return session;
}

std::optional<Long> knownHereSince(const Call& call, const std::string& name) {
    if (call.address.empty()) return std::nullopt;
    const auto row = call.database.firstRow(
        "SELECT firstSignIn FROM signIns JOIN accounts USING (userId) WHERE accounts.name = ?"
        " AND signIns.address = ? AND signIns.lastSignIn > ?",
        {name, addressText(call), call.unixSeconds - knownForSeconds});
    if (!row) return std::nullopt;
    return integerOf(row->at(0));
}

void requireRoom(const Call& call, const std::string& userId, Long size) {
    if (!call.storage) return;
    const auto made = call.database.firstRow("SELECT madeAt FROM accounts WHERE userId = ?", {userId});
    const bool established = made && integerOf(made->at(0)) <= call.unixSeconds - establishedAfterSeconds;
    call.storage->requireRoom(call.database, size, established);
}

namespace {

// A session lapses unused on the service's own count of use: the latest use of any session, unless the clock
// now lies behind it. A device's clock that jumps a year ahead is no year of use, and lapses nothing.
Long lapsedBy(Database& database, Long unixSeconds) {
    const auto latest = database.firstRow("SELECT max(lastUsed) FROM sessions");
    const bool any = latest && std::holds_alternative<Long>(latest->at(0));
    return std::min(any ? integerOf(latest->at(0)) : unixSeconds, unixSeconds) - sessionLifetimeSeconds;
}

} // namespace

void forgetLapsedSessions(Database& database, Long unixSeconds) {
    const Long lapsed = lapsedBy(database, unixSeconds);
    database.run("DELETE FROM sessions WHERE lastUsed <= ?", {lapsed});
    // As long as a session lasts unused, on the same count.
    database.run("DELETE FROM signIns WHERE lastSignIn <= ?", {lapsed});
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
    const Long lapsed = lapsedBy(database, unixSeconds);
    if (row && lastUsed <= lapsed) database.run("DELETE FROM sessions WHERE tokenHash = ?", {tokenHash});
    require(row && lastUsed > lapsed, Status::unauthorised, wire::notSignedIn);
    if (std::abs(unixSeconds - lastUsed) >= useNotedToSeconds)
        database.run("UPDATE sessions SET lastUsed = ? WHERE tokenHash = ?", {unixSeconds, tokenHash});
    return textOf(row->at(0));
}

} // namespace morvane::server
