// The platform services of the real app: the client over the network and, unless a shared server is
// configured, the service itself.
#pragma once

#include "platform/services.h"
#include "services/client/server_link.h"
#include "services/server/service.h"
#include "shell/network_transport.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

class Scene;

/// The names of the files that the game reads in its data folder: the save, the account, the preferences,
/// their copies, and the database of the service inside the game.
std::vector<std::string> dataFileNames();

class PlatformServices final : public EmbeddedService {
public:
    /// A damaged database is set aside, and the service starts on a new one. A service that cannot start is
    /// logged, and counts as a server that is down until a try to sign in starts it. Either way the player is
    /// told.
    PlatformServices(const std::string& dataFolder, Log& log);

    /// For Device::installServices.
    std::function<Services&(Scene&)> installer();
    /// For Device::notices.
    const std::vector<std::string>& notices() const { return notices_; }
    /// For Device::laterNotices: damage that the service found in its database while it ran, and so set it
    /// aside and started anew.
    std::vector<std::string> laterNotices();
    /// "" when the service inside the game is not running.
    std::string embeddedAddress() const { return embedded_ ? embedded_->address() : ""; }

    std::string address() const override { return embeddedAddress(); }
    std::string trouble() const override;
    std::string notice() const override;
    void tryAgain() override;

private:
    void startEmbedded();
    void startAfresh();
    server::ServiceOptions options();
    /// Keeps what the player is told of why the service cannot start.
    void refused(const std::exception& error);

    std::string databasePath_;
    Log& log_;
    std::optional<server::Service> embedded_;
    std::vector<std::string> notices_;
    std::mutex telling_; ///< The service's threads add to laterNotices_.
    std::vector<std::string> laterNotices_;
    std::string_view reason_, remedy_; ///< Why the service is not running; "" while it runs.
    NetworkTransport transport_;       // Ends first, so that the service has no open connection to wait for.
};

} // namespace morvane
