// The door of the service: its sockets, TLS and HTTP, on a few threads that never wait for any one caller.
// Workers only ever see whole requests, so a caller who sends slowly holds no worker, only a connection and
// the bytes sent so far, and those only until a deadline. A connection carries one request after another,
// and its answers go out in the order of its requests.
//
// What the front guards is ours: each stage of a connection has a deadline for the whole of it, each address
// beyond this machine may hold only a few connections, the connections together hold only so much memory,
// and all the bytes held for requests (their bodies, and answers that their callers have not yet taken) stay
// within a budget, of which each address may hold only a share. A caller beyond its address's share is told
// to come back later; one for whom the whole budget has no room has the connections that waited longest
// without a step cut for it (Holders), so that a crowd that takes much and sends nothing keeps nobody out.
#pragma once

#include "platform/log.h"
#include "services/server/front/caller_address.h"
#include "services/server/front/fair_queue.h"
#include "services/server/http/exchange.h"
#include "services/server/policy/limits.h"

#include <boost/asio/ssl/context.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace morvane::server {

struct FrontOptions {
    Deadlines deadlines;
    /// For bodies and answers on their way; the connections themselves may hold half as much again.
    std::size_t heldBytes = defaultHeldBytes;
    /// That read and write, and shake hands; operations run on the workers. 0 for one on each core.
    int threads = 0;
    TrustedProxies trustedProxies; ///< Whose requests name their callers.
};

class Front {
public:
    /// Answers a whole request from `address` (see Call::address). May throw, and then the caller hears 500.
    using Answerer = std::function<Reply(const Request& request, const std::string& address)>;
    /// Asked on a worker about a head that announces a body larger than a JSON request's, before a byte of
    /// the body is read or `100 Continue` goes out: the answer that refuses it, or none to read the body.
    using HeadCheck = std::function<std::optional<Answer>(const Request& head, std::size_t bodySize,
                                                          const std::string& address)>;
    /// Whose a request is, as far as the front can tell at once: an established player's, whose work goes
    /// ahead of the others' and has workers that they cannot take; a signed-in player's, whose work goes
    /// ahead of the anonymous; or anybody's. `session` tells signed-in players apart.
    struct Rank {
        FairQueue::Standing standing = FairQueue::Standing::other;
        std::string session;
    };
    /// Asked on the front's own threads, so at once and without the database.
    using Standing = std::function<Rank(const Request& request)>;

    /// Listens at once, but accepts nobody before start(). Throws when the address cannot be had. `tls` is
    /// null for plain HTTP, and otherwise outlives the front. `log` hears of refusals, pauses and cut
    /// connections, a line now and then however many there are.
    Front(const std::string& host, int port, boost::asio::ssl::context* tls, const FrontOptions& options,
          Log& log);
    Front(const Front&) = delete;
    Front& operator=(const Front&) = delete;
    ~Front();

    int port() const;
    /// Without `checkHead`, any path may have a body of the largest size; without `standing`, nobody is
    /// established.
    void start(Answerer answerer, int workers, HeadCheck checkHead = {}, Standing standing = {});
    /// Returns once no worker answers any more; the connections are closed.
    void stop();

    /// Of the budget, what requests hold now.
    std::size_t heldBytes() const;
    /// The connections held now, and what they are counted to hold.
    std::size_t connections() const;
    std::size_t heldByConnections() const;

    /// What the front's threads and connections share; only the front's own code sees inside.
    struct Shared;

private:
    std::unique_ptr<Shared> shared_;
};

/// How many connections the front holds at once under a limit on open descriptors, or none (std::nullopt).
/// The others stay for the rest of the process (the database, its journal, the log): 256 of them, or a
/// quarter of a low limit, so that a crowd of callers can never leave it unable to open a file.
std::size_t connectionsAllowed(std::optional<std::size_t> descriptorLimit);

/// Keeps what the allocator holds near what the process uses. Every block as large as a body or an answer
/// comes from the system and goes back to it once freed: left to itself, the allocator would keep blocks of
/// the size of the largest freed so far among its own, where the small ones that outlive them hold on to
/// them, and after a crowd had come and gone the service would keep much of what the crowd took. And the
/// threads share a few arenas rather than have one each, each of which reserves 64 MB of address space, so
/// that a limit on it is spent on what the service holds. Affects the whole process; the hosting program
/// calls it before it serves.
void keepTheAllocatorLean();

} // namespace morvane::server
