// A request that the service turns down. The caller is told the status and the reason, and nothing changes.
#pragma once

#include "services/server/policy/limits.h"

#include <stdexcept>
#include <string>

namespace morvane::server {

enum class Status {
    badRequest = 400,
    unauthorised = 401,
    forbidden = 403,
    notFound = 404,
    conflict = 409,
    tooLarge = 413,
    tooManyTries = 429,
    unavailable = 503,
    insufficientStorage = 507,
};

class Refusal : public std::runtime_error {
public:
    /// `retryAfterSeconds`, when above 0, goes out as the answer's `Retry-After`.
    Refusal(Status status, std::string_view reason, int retryAfterSeconds = 0)
        : std::runtime_error(std::string(reason)), status_(status), retryAfterSeconds_(retryAfterSeconds),
          kindLength_(reason.size()) {}
    /// A reason that names what the caller sent, after a colon: the caller hears it whole, while the kind of
    /// the refusal, which the operator's log counts its lines by, is the reason alone.
    Refusal(Status status, std::string_view reason, std::string_view quoted)
        : std::runtime_error(std::string(reason) + ": " + std::string(quoted)), status_(status),
          retryAfterSeconds_(0), kindLength_(reason.size()) {}

    int status() const { return static_cast<int>(status_); }
    int retryAfterSeconds() const { return retryAfterSeconds_; }
    /// The reason without what it quotes of the caller.
    std::string_view kind() const { return std::string_view(what()).substr(0, kindLength_); }
    /// What it quotes of the caller, after the kind; empty when it quotes nothing.
    std::string_view quoted() const { return std::string_view(what()).substr(kindLength_); }

private:
    Status status_;
    int retryAfterSeconds_;
    std::size_t kindLength_;
};

/// When the memory that a request needs cannot be had, from the system or the database's own: once others'
/// requests have let theirs go it may well go through, so the caller is told to come back, not that the
/// service failed.
inline Refusal shortOfMemory() {
    return {Status::unavailable, "The service is short of memory; try again soon",
            fullBudgetRetryAfterSeconds};
}

inline void require(bool holds, Status otherwise, std::string_view reason) {
    if (!holds) throw Refusal(otherwise, reason);
}

} // namespace morvane::server
