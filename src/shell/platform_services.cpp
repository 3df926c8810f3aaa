#include "shell/platform_services.h"

#include "services/client/service_client.h"

namespace morvane {

PlatformServices::PlatformServices(const std::string& dataFolder, Log& log) {
    if (!settings::serverAddress.empty()) return;
    try {
        embedded_.emplace(server::ServiceOptions{server::embeddedDatabasePath(dataFolder)}, log);
    } catch (const std::exception& error) {
        log.write(std::string("The service cannot start: ") + error.what());
    }
}

std::function<Services&(Scene&)> PlatformServices::installer() {
    return [this](Scene& scene) -> Services& {
        return installServiceClient(scene, transport_, embedded_ ? embedded_->address() : "");
    };
}

} // namespace morvane
