// One request, as the operations of the service see it.
#pragma once

#include "services/server/arguments.h"
#include "services/server/database.h"
#include "services/server/refusal.h"

namespace morvane::server {

struct Call {
    Database& database;
    Long unixSeconds;
    Long stamp; ///< The `updatedAt` of what this call saves: milliseconds, and later than any call's before.
    std::string sessionToken;
    std::string userId; ///< The signed-in caller; empty for an operation that needs none.
    Json arguments;
};

} // namespace morvane::server
