// Accounts and their sessions. The database holds hashes only, of passwords, guest keys and tokens alike.
#pragma once

#include "services/server/call.h"

namespace morvane::server {

/// Each of these three answers with the user's id and a new session token.
Json signInGuest(const Call& call);
Json registerAccount(const Call& call);
Json signIn(const Call& call);

Json signOut(const Call& call);

/// Lapsed sessions are forgotten when they come back, and those that never do when the service starts.
void forgetLapsedSessions(Database& database, Long unixSeconds);

/// Refuses a token that belongs to nobody, or whose session has lapsed unused; notes the use of any other.
std::string userOfSession(Database& database, const std::string& token, Long unixSeconds);

} // namespace morvane::server
