// The running service: one HTTP front over one database, answering on threads of its own for as long as
// this object lives. While nobody calls, all of them sleep.
#pragma once

#include "platform/clock.h"
#include "platform/log.h"
#include "services/server/policy/limits.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvane::server {

struct ServiceOptions {
    std::string databasePath;
    std::string host = "127.0.0.1";
    int port = 0;                         ///< 0 for any free one.
    std::string certificateFile, keyFile; ///< PEM. Without them the host must be this machine's loopback.
    int threads = 2;                      ///< That run the operations.
    /// The most bytes that the service holds for its callers' requests at once: bodies on their way in,
    /// answers on their way out. Beyond it a request is told to come back later. Their connections may hold
    /// half as much again.
    std::size_t heldBytes = defaultHeldBytes;
    /// The most that the database and its journal may hold; past it, what would store more is refused.
    Long storedBytes = defaultStoredBytes;
    /// When set, a database found damaged while the service runs is set aside with its journals, as
    /// setDatabaseAside() does, and the service goes on over a new one, empty; this is told where the damaged
    /// one lies now. Without it, the damage is only logged, and the operations that meet it fail.
    std::function<void(const std::string& setAside)> startedAnew;
    Deadlines deadlines; ///< Only tests shorten them.
    /// Proxies in front, addresses or networks, whose requests are the callers that they name.
    std::vector<std::string> trustedProxies;
    /// When set, asked for the database's path once the certificate and the port are had, so that a service
    /// that cannot start makes no folder for it either.
    std::function<std::string()> findDatabase;
    std::function<Long()> clock = [] { return SystemClock().unixSeconds(); }; ///< Seconds since 1970, UTC.
    /// Set for the service inside the game, which belongs to the one device that runs it: when it has no
    /// account for the guest key that the device sends, as when its database was emptied or lost the end
    /// of its journal, it makes that guest again under the user id that the device remembers for it. A
    /// hosted service, which anybody may call, never takes a user id from a caller.
    bool devicesOwn = false;
};

/// Where the service inside the game keeps its database.
inline std::string embeddedDatabasePath(const std::string& dataFolder) {
    return dataFolder + "/services.db";
}

class Service {
public:
    /// Throws when it cannot start. `log` is written from the service's threads.
    Service(const ServiceOptions& options, Log& log);
    ~Service();

    /// Such as "http://127.0.0.1:40123".
    const std::string& address() const { return address_; }

private:
    struct Running;

    std::unique_ptr<Running> running_;
    std::string address_;
};

} // namespace morvane::server
