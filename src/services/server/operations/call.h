// One request, as the operations of the service see it.
#pragma once

#include "services/server/operations/arguments.h"
#include "services/server/policy/refusal.h"
#include "services/server/storage/database.h"
#include "services/server/storage/storage_budget.h"

#include <functional>

namespace morvane::server {

/// Seconds since 1970 in UTC, as the service's clock tells them.
using UnixClock = std::function<Long()>;

struct Call {
    Database& database;
    Long unixSeconds;
    Long stamp; ///< The `updatedAt` of what this call saves: milliseconds, and later than any call's before.
    std::string sessionToken;
    std::string userId; ///< The signed-in caller; empty for an operation that needs none.
    /// Where the call comes from, as the per-address limits count it: an IPv4 address, or an IPv6 /64
    /// network; behind a trusted proxy, the caller that the proxy names. Empty for this machine itself, where
    /// a proxy would call from, and where the caller is unknown (a test that calls an operation directly).
    std::string address;
    Json arguments;
    StorageBudget* storage = nullptr; ///< Null where nothing bounds what the service stores.
    /// The service inside the game, which belongs to the one device that runs it (see ServiceOptions).
    bool devicesOwn = false;
};

} // namespace morvane::server
