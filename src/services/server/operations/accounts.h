// Accounts and their sessions. The database holds hashes only, of passwords, guest keys and tokens alike.
#pragma once

#include "services/server/operations/call.h"

#include <optional>

namespace morvane::server {

/// Each of these three answers with the user's id and a new session token.
Json signInGuest(const Call& call);
Json registerAccount(const Call& call);
Json signIn(const Call& call);

Json signOut(const Call& call);

/// When `name` first signed in rightly from the call's address (for IPv6, its network), if it has done so
/// again within the last 30 days: its sign-ins from there have places of their own in the hashing, and those
/// known there longest go first. Only a right password counts, so a stranger who merely tries the name from
/// there gains nothing. Nothing when it is no such player.
std::optional<Long> knownHereSince(const Call& call, const std::string& name);

/// In the transaction that stores `size` bytes more for `userId`, or has written them: refuses with 507 when
/// the service has no room for them, or when the account was made within the last day and new players'
/// share is full. Nothing where nothing bounds what the service stores.
void requireRoom(const Call& call, const std::string& userId, Long size = 0);

/// Lapsed sessions are forgotten when they come back, and those that never do when the service starts, with
/// the addresses where players signed in too long ago to be known there.
void forgetLapsedSessions(Database& database, Long unixSeconds);

/// Refuses a token that belongs to nobody, or whose session has lapsed unused; notes the use of any other.
std::string userOfSession(Database& database, const std::string& token, Long unixSeconds);

} // namespace morvane::server
