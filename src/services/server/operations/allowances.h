// What one address may do in a while: make accounts, store bytes. A household behind one address never meets
// these; a flood from one address is stopped long before it fills a disk. This machine's own address, where a
// proxy in front would call from, has no allowance to spend, as it has no cap on its connections.
#pragma once

#include "services/server/operations/call.h"
#include "services/server/policy/limits.h"

namespace morvane::server {

/// How the call's address is written down: hexadecimal, so that its bytes stay readable.
std::string addressText(const Call& call);

/// Refuses with 429, and how long until the allowance is whole again, when `amount` more would overdraw it.
void requireAllowance(const Call& call, const Allowance& allowance, Long amount);
/// Checks as requireAllowance() does, then counts `amount` as used. Run it in the transaction that does what
/// it counts, so that a refusal undoes that too.
void spendAllowance(const Call& call, const Allowance& allowance, Long amount);

} // namespace morvane::server
