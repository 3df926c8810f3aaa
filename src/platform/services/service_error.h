// How a call to the platform services fails. The message is for the log, and never holds a secret.
#pragma once

#include <stdexcept>
#include <string>

namespace morvane {

class ServiceError : public std::runtime_error {
public:
    static constexpr int unreachable = 1;
    static constexpr int badAnswer = 2;
    static constexpr int signInCancelled = 80002;

    /// `code` is one of the above, or the HTTP status of a refusal.
    ServiceError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    int code() const { return code_; }

private:
    int code_;
};

} // namespace morvane
