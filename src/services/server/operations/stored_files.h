// Stored files. Each is for the player who stored it alone.
#pragma once

#include "services/server/operations/call.h"
#include "services/server/policy/limits.h"

namespace morvane::server {

/// Answers with the file's id and its URL, which is only a path and so holds wherever the service moves.
/// Refuses with 429 beyond what the player may hold, or the address may store in a while.
Json storeFile(const Call& call, const std::string& name, const std::string& bytes);
/// A stored file of the caller's, read a piece at a time.
struct StoredFile {
    std::string objectId, userId;
    std::size_t length;
};
StoredFile findFile(const Call& call, const std::string& objectId);
/// Up to `count` of the file's bytes from `at`; throws when the file has gone meanwhile.
std::string readFile(Database& database, const StoredFile& file, std::size_t at, std::size_t count);
Json removeFile(const Call& call);

} // namespace morvane::server
