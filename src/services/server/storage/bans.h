// The ban list. A banned player's public record keeps the level -1, by which every board leaves it out, for
// as long as the ban lasts; the player cannot write it, nor make one, in the meantime.
#pragma once

#include "services/server/storage/database.h"

namespace morvane::server {

bool isBanned(Database& database, const std::string& userId);

/// Puts the player on the list, and takes their record off the boards.
void ban(Database& database, const std::string& userId);
/// Takes the player off the list. The record keeps the level 1 until the game's next upload.
void pardon(Database& database, const std::string& userId);

/// Takes the record of a player who is on the list off the boards.
void markBannedRecord(Database& database, const std::string& userId);

} // namespace morvane::server
