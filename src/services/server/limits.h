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
/// What one address may have under way on the workers at once: a quarter of the 32 of `serve`, so that a few
/// addresses that send costly requests leave the others room, while a household behind one address, each
/// game asking one thing at a time, is never near it.
inline constexpr int workersPerAddress = 8;
/// Once so many of the workers (three quarters) have operations under way, only an address with none under
/// way is let in: a crowd of addresses, each within its share, would otherwise take every worker and keep a
/// player's one request queued behind all of theirs.
inline constexpr double busyWorkers = 0.75;
/// What the whole service stores by default, in the database's pages that hold something: 4 GB is a thousand
/// players' full cloud saves (4 MB each, where most are far smaller). It must stay below the free space of
/// the disk, which `serve --storage` lets the operator match.
inline constexpr long long defaultStoredBytes = 4LL * 1024 * 1024 * 1024;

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
