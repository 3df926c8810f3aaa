// The tables of the service, and the rows with which a new database begins.
#pragma once

#include "services/server/storage/database.h"

namespace morvane::server {

inline constexpr Long fullBossHealth = 1'000'000'000'000;

/// Brings an older database up to date, and leaves one that is as it is.
void createTables(Database& database);

// Each replaces the one row of its class.
void storeMinimumVersion(Database& database, Long version);
void storeSharedBoss(Database& database, Long health);

} // namespace morvane::server
