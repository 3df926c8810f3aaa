// Finds rows of the backend. Of a class that not all may read, a caller finds their own rows only.
#pragma once

#include "services/server/operations/call.h"

namespace morvane::server {

/// Answers with the names of the keys, and a list of values in that order for each row.
Json findRows(const Call& call);

} // namespace morvane::server
