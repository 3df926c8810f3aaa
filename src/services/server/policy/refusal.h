// A request that the service turns down. The caller is told the status and the reason, and nothing changes.
#pragma once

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
        : std::runtime_error(std::string(reason)), status_(status), retryAfterSeconds_(retryAfterSeconds) {}

    int status() const { return static_cast<int>(status_); }
    int retryAfterSeconds() const { return retryAfterSeconds_; }

private:
    Status status_;
    int retryAfterSeconds_;
};

inline void require(bool holds, Status otherwise, std::string_view reason) {
    if (!holds) throw Refusal(otherwise, reason);
}

} // namespace morvane::server
