#include "services/server/storage/schema.h"

#include "platform/text.h"
#include "services/secrets.h"
#include "services/server/storage/classes.h"

#include <algorithm>
#include <array>
#include <span>

namespace morvane::server {
namespace {

constexpr Long firstMinimumVersion = 66;

constexpr std::array statements{
    "CREATE TABLE accounts (userId TEXT PRIMARY KEY, guestKeyHash TEXT UNIQUE, name TEXT UNIQUE,"
    " passwordHash TEXT, minor INTEGER DEFAULT 0, failures INTEGER DEFAULT 0, retryAt INTEGER DEFAULT 0)",
    "CREATE TABLE sessions (tokenHash TEXT PRIMARY KEY, userId TEXT NOT NULL)",
    "CREATE TABLE files (objectId TEXT PRIMARY KEY, userId TEXT NOT NULL, name TEXT, bytes BLOB)",
    "CREATE TABLE giftCodes (code TEXT PRIMARY KEY, activityId TEXT NOT NULL)",
    "CREATE TABLE redemptions (code TEXT, userId TEXT, PRIMARY KEY (code, userId))",
    "CREATE TABLE announcements (template TEXT PRIMARY KEY, text TEXT NOT NULL)",
    "CREATE UNIQUE INDEX recordOwner ON UPData (userId)",
    "CREATE UNIQUE INDEX banOwner ON Ban (userId)",
    "CREATE INDEX saveOwner ON Player (userId)",
    // One index for each board, in the very terms that its query orders by, so that no board is ever sorted.
    "CREATE INDEX ageBoard ON UPData (Day DESC)",
    "CREATE INDEX petBoard ON UPData (BBPinZhi DESC, BBChengZhang DESC, updatedAt DESC)",
    "CREATE INDEX cloneBoard ON UPData (worldBossPersent DESC, worldBossKillTime IS NULL, worldBossKillTime)",
    "CREATE INDEX sharedBossBoard ON UPData (worldBoss2Dmg DESC)",
    "PRAGMA user_version = 1",
};

// Each brings a database of the version before it to its own; a new database passes through all of them.
constexpr std::array toVersion2{
    // Sessions lapse after a time unused. Those of before count as used at the upgrade.
    "ALTER TABLE sessions ADD COLUMN lastUsed INTEGER NOT NULL DEFAULT 0",
    "UPDATE sessions SET lastUsed = CAST(strftime('%s', 'now') AS INTEGER)",
    "CREATE INDEX sessionUse ON sessions (lastUsed)",
    "PRAGMA user_version = 2",
};

constexpr std::array toVersion3{
    // Failed sign-ins count for a name (by its hash) from one address, and for the address over all names.
    // Names without an account count alike. The columns of the accounts that counted before are no longer
    // read.
    "CREATE TABLE nameTries (name TEXT NOT NULL, address TEXT NOT NULL, failures INTEGER NOT NULL,"
    " retryAt INTEGER NOT NULL, lastFailure INTEGER NOT NULL, PRIMARY KEY (name, address)) WITHOUT ROWID",
    "CREATE INDEX nameTryAge ON nameTries (lastFailure)",
    "CREATE TABLE addressTries (address TEXT PRIMARY KEY, failures INTEGER NOT NULL, retryAt INTEGER NOT NULL,"
    " lastFailure INTEGER NOT NULL) WITHOUT ROWID",
    "CREATE INDEX addressTryAge ON addressTries (lastFailure)",
    // What each address has used of an allowance, in the period that ends at `endsAt`.
    "CREATE TABLE allowances (address TEXT NOT NULL, kind TEXT NOT NULL, endsAt INTEGER NOT NULL,"
    " used INTEGER NOT NULL, PRIMARY KEY (address, kind)) WITHOUT ROWID",
    "CREATE INDEX allowanceEnd ON allowances (endsAt)",
    // Each player's files and sessions are counted against what a player may hold.
    "CREATE INDEX fileOwner ON files (userId)",
    "CREATE INDEX sessionOwner ON sessions (userId, lastUsed)",
    "PRAGMA user_version = 3",
};

constexpr std::array toVersion4{
    // Where each player signed in rightly lately, and since when it has: from there, its sign-ins have
    // places of their own in the hashing.
    "CREATE TABLE signIns (userId TEXT NOT NULL, address TEXT NOT NULL, firstSignIn INTEGER NOT NULL,"
    " lastSignIn INTEGER NOT NULL, PRIMARY KEY (userId, address)) WITHOUT ROWID",
    "PRAGMA user_version = 4",
};

constexpr std::array toVersion5{
    // When each file was stored, so that one that no row names, left by an upload that broke off, can go
    // once no upload can still be about to name it. Files of before count as stored long ago.
    "ALTER TABLE files ADD COLUMN storedAt INTEGER NOT NULL DEFAULT 0",
    "PRAGMA user_version = 5",
};

constexpr std::array toVersion6{
    // When each account was made: players made lately may fill only part of what the service stores. Those
    // of before count as made long ago.
    "ALTER TABLE accounts ADD COLUMN madeAt INTEGER NOT NULL DEFAULT 0",
    "PRAGMA user_version = 6",
};

constexpr std::array<std::span<const char* const>, 5> upgrades{toVersion2, toVersion3, toVersion4, toVersion5,
                                                               toVersion6};

std::string_view columnType(Key::Type type) {
    if (type == Key::Type::text) return "TEXT";
    return type == Key::Type::real ? "REAL" : "INTEGER";
}

std::string tableOf(const BackendClass& kind) {
    std::string columns = "objectId TEXT NOT NULL UNIQUE, updatedAt INTEGER";
    for (const Key& key : kind.keys) columns += formatted(", {0} {1}", key.name, columnType(key.type));
    return formatted("CREATE TABLE {0} ({1})", kind.name, columns);
}

} // namespace

void storeMinimumVersion(Database& database, Long version) {
    database.run("DELETE FROM Version");
    database.run("INSERT INTO Version (objectId, version) VALUES (?, ?)", {secrets::newObjectId(), version});
}

void storeSharedBoss(Database& database, Long health) {
    database.run("DELETE FROM WorldBoss");
    database.run("INSERT INTO WorldBoss (objectId, bossId, HP, maxHP) VALUES (?1, 0, ?2, ?2)",
                 {secrets::newObjectId(), health});
}

void createTables(Database& database) {
    database.transaction([&] {
        const Long version = integerOf(database.run("PRAGMA user_version").at(0).at(0));
        if (version == 0) {
            for (const BackendClass& kind : backendClasses()) database.run(tableOf(kind));
            for (const char* statement : statements) database.run(statement);
            storeMinimumVersion(database, firstMinimumVersion);
            storeSharedBoss(database, fullBossHealth);
        }
        for (auto next = static_cast<std::size_t>(std::max<Long>(version, 1) - 1); next < upgrades.size();
             ++next)
            for (const char* statement : upgrades.at(next)) database.run(statement);
        // The operator may have added to the ban list by hand, and a service of before let a banned player
        // make a record.
        database.run("UPDATE UPData SET Lv = -1 WHERE Lv IS NOT -1 AND userId IN (SELECT userId FROM Ban)");
    });
}

} // namespace morvane::server
