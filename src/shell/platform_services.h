// The platform services of the real app: the client over the network and, unless a shared server is
// configured, the service itself.
#pragma once

#include "platform/services.h"
#include "services/server/service.h"
#include "shell/network_transport.h"

#include <optional>
#include <string>
#include <vector>

namespace morvane {

class Scene;

/// The names of the files that the game reads in its data folder: the save, the account, the preferences,
/// their copies, and the database of the service inside the game.
std::vector<std::string> dataFileNames();

class PlatformServices {
public:
    /// A damaged database is set aside, and the service starts on a new one. A service that cannot start is
    /// logged, and counts as a server that is down. Either way the player is told.
    PlatformServices(const std::string& dataFolder, Log& log);

    /// For Device::installServices.
    std::function<Services&(Scene&)> installer();
    /// For Device::notices.
    const std::vector<std::string>& notices() const { return notices_; }
    /// "" when the service inside the game is not running.
    std::string embeddedAddress() const { return embedded_ ? embedded_->address() : ""; }

private:
    void startEmbedded(const std::string& databasePath, Log& log);
    void startAfresh(const std::string& databasePath, Log& log);

    std::optional<server::Service> embedded_;
    std::vector<std::string> notices_;
    NetworkTransport transport_; // Ends first, so that the service has no open connection to wait for.
};

} // namespace morvane
