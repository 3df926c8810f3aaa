// Redeems the gift codes that the operator has issued, each once for each player.
#pragma once

#include "services/server/operations/call.h"

namespace morvane::server {

/// Answers with the activity that the code belongs to.
Json redeemGiftCode(const Call& call);

} // namespace morvane::server
