// The running service: one HTTP server over one database, answering on threads of its own for as long as
// this object lives. While nobody calls, all of them sleep.
#pragma once

#include "platform/clock.h"
#include "platform/log.h"

#include <functional>
#include <memory>
#include <string>

namespace morvane::server {

using UnixClock = std::function<Long()>;

struct ServiceOptions {
    std::string databasePath;
    std::string host = "127.0.0.1";
    int port = 0;                         ///< 0 for any free one.
    std::string certificateFile, keyFile; ///< PEM. Without them the host must be this machine's loopback.
    int threads = 2;
    UnixClock clock = [] { return SystemClock().unixSeconds(); };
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
