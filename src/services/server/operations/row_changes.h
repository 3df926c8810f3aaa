// Changes rows of the backend, as far as the caller has the right to.
#pragma once

#include "services/server/operations/call.h"

namespace morvane::server {

/// Makes or changes a row of the caller's, writing only the keys that are sent.
Json saveRow(const Call& call);
Json removeRow(const Call& call);
/// Lowers the shared boss's health, which is the one number that all players change.
Json decrementRow(const Call& call);

} // namespace morvane::server
