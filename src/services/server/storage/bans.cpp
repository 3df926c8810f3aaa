#include "services/server/storage/bans.h"

#include "services/secrets.h"

namespace morvane::server {

bool isBanned(Database& database, const std::string& userId) {
    return database.firstRow("SELECT 1 FROM Ban WHERE userId = ?", {userId}).has_value();
}

void ban(Database& database, const std::string& userId) {
    database.run("INSERT OR IGNORE INTO Ban (objectId, userId) VALUES (?, ?)",
                 {secrets::newObjectId(), userId});
    markBannedRecord(database, userId);
}

// With a negative level the game would put itself back on the list. Its next upload brings the true one.
void pardon(Database& database, const std::string& userId) {
    database.run("DELETE FROM Ban WHERE userId = ?", {userId});
    database.run("UPDATE UPData SET Lv = 1 WHERE userId = ? AND Lv < 0", {userId});
}

void markBannedRecord(Database& database, const std::string& userId) {
    database.run("UPDATE UPData SET Lv = -1 WHERE userId = ?", {userId});
}

} // namespace morvane::server
