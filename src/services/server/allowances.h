// What one address may do in a while: make accounts, store bytes. A household behind one address never meets
// these; a flood from one address is stopped long before it fills a disk. This machine's own address, where a
// proxy in front would call from, has no allowance to spend, as it has no cap on its connections.
#pragma once

#include "services/server/call.h"

namespace morvane::server {

struct Allowance {
    std::string_view kind;
    Long most;
    Long periodSeconds;
    std::string_view refusal;
};

/// Guests and registered accounts alike: a family's devices, and a few more, in a day.
inline constexpr Allowance accountsPerAddress{"accounts", 20, 24 * 60 * 60,
                                              "Too many new accounts from here"};
/// Eight cloud saves of the largest size in an hour, where each player uploads at most every two hours.
inline constexpr Allowance bytesStoredPerAddress{"storedBytes", Long{32} * 1024 * 1024, 60 * 60,
                                                 "Too much stored from here"};

/// How the call's address is written down: hexadecimal, so that its bytes stay readable.
std::string addressText(const Call& call);

/// Refuses with 429, and how long until the allowance is whole again, when `amount` more would overdraw it.
void requireAllowance(const Call& call, const Allowance& allowance, Long amount);
/// Checks as requireAllowance() does, then counts `amount` as used. Run it in the transaction that does what
/// it counts, so that a refusal undoes that too.
void spendAllowance(const Call& call, const Allowance& allowance, Long amount);

} // namespace morvane::server
