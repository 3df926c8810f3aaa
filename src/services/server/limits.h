// What the service allows each caller, and all of them together.
#pragma once

#include <chrono>
#include <cstddef>

namespace morvane::server {

/// Many players share an address behind a carrier's gateway, but each holds a connection for moments.
inline constexpr int connectionsPerAddress = 16;
/// What the service may hold for its callers by default: 64 bodies of the largest size.
inline constexpr std::size_t defaultHeldBytes = std::size_t{256} * 1024 * 1024;
/// A head may be this long, with all its fields.
inline constexpr std::size_t largestHead = 16 * 1024;
/// A request's JSON body may be this long; only a stored file is larger.
inline constexpr std::size_t largestJson = 32 * 1024;

/// How long each stage of a connection may last, for the whole of it. A phone on a poor network sends a head
/// within a few seconds; the game has stopped waiting for the whole exchange after 15 s.
struct Deadlines {
    /// From the accept, with any TLS handshake, or from the last answer of a connection that stays open.
    std::chrono::milliseconds head = std::chrono::seconds(10);
    std::chrono::milliseconds request =
        std::chrono::seconds(20); ///< From the same moment to the end of the body.
    std::chrono::milliseconds answer = std::chrono::seconds(20); ///< From when the answer is ready.
    /// Once the last answer has gone: for the caller's close to come back.
    std::chrono::milliseconds close = std::chrono::seconds(2);
};

} // namespace morvane::server
