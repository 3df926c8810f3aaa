// Accounts and their sessions. The database holds hashes only, of passwords, guest keys and tokens alike.
#pragma once

#include "services/server/call.h"

namespace morvane::server {

/// Each of these three answers with the user's id and a new session token.
Json signInGuest(const Call& call);
Json registerAccount(const Call& call);
Json signIn(const Call& call);

Json signOut(const Call& call);

/// Refuses a token that belongs to nobody.
std::string userOfSession(Database& database, const std::string& token);

} // namespace morvane::server
