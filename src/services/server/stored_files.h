// Stored files. Each is for the player who stored it alone.
#pragma once

#include "services/server/call.h"

namespace morvane::server {

inline constexpr std::size_t largestFile = 4 * 1024 * 1024;

/// Answers with the file's id and its URL, which is only a path and so holds wherever the service moves.
Json storeFile(const Call& call, const std::string& name, const std::string& bytes);
std::string readFile(const Call& call, const std::string& objectId);
Json removeFile(const Call& call);

} // namespace morvane::server
