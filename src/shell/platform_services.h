// The platform services of the real app: the client over the network and, unless a shared server is
// configured, the service itself.
#pragma once

#include "platform/services.h"
#include "services/server/service.h"
#include "shell/network_transport.h"

#include <optional>

namespace morvane {

class Scene;

class PlatformServices {
public:
    /// A service that cannot start is logged, and counts as a server that is down.
    PlatformServices(const std::string& dataFolder, Log& log);

    /// For Device::installServices.
    std::function<Services&(Scene&)> installer();

private:
    std::optional<server::Service> embedded_;
    NetworkTransport transport_; // Ends first, so that the service has no open connection to wait for.
};

} // namespace morvane
