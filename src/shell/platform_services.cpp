#include "shell/platform_services.h"

#include "platform/engine.h"
#include "platform/kept_file.h"
#include "services/client/account_file.h"
#include "services/client/service_client.h"
#include "services/server/database.h"
#include "state/save/save_file.h"

namespace morvane {
namespace {

constexpr std::string_view serviceDown =
    "游戏内置的服务无法启动，排行榜、云存档和账号在本次游戏中都无法使用。\n请检查磁盘空间和文件权限后重新启动游戏。";

} // namespace

std::vector<std::string> dataFileNames() {
    std::vector<std::string> names;
    for (std::string kept :
         {std::string(SaveFile::fileName), AccountFile::fileName(std::string(settings::serverAddress)),
          std::string(preferencesFileName)}) {
        names.push_back(kept + ".previous");
        names.push_back(std::move(kept));
    }
    // The service's own name for its database.
    names.push_back(server::embeddedDatabasePath("").substr(1));
    return names;
}

PlatformServices::PlatformServices(const std::string& dataFolder, Log& log) {
    if (settings::serverAddress.empty()) startEmbedded(server::embeddedDatabasePath(dataFolder), log);
}

// Only damage sets the database aside: a full disk, say, leaves it as it is for a later start.
void PlatformServices::startEmbedded(const std::string& databasePath, Log& log) {
    try {
        embedded_.emplace(server::ServiceOptions{databasePath}, log);
    } catch (const server::DamagedDatabase& error) {
        log.write(std::string("The service's database is damaged: ") + error.what());
        startAfresh(databasePath, log);
    } catch (const std::exception& error) {
        log.write(std::string("The service cannot start: ") + error.what());
        notices_.emplace_back(serviceDown);
    }
}

void PlatformServices::startAfresh(const std::string& databasePath, Log& log) {
    try {
        const std::string aside = server::setDatabaseAside(databasePath);
        embedded_.emplace(server::ServiceOptions{databasePath}, log);
        notices_.push_back(withFilesSetAside(
            "游戏内置服务的数据库已损坏，已换用新的数据库；本机的账号、排行榜和云存档将从头开始。", {aside}));
    } catch (const std::exception& error) {
        log.write(std::string("The service cannot start afresh: ") + error.what());
        notices_.emplace_back(serviceDown);
    }
}

std::function<Services&(Scene&)> PlatformServices::installer() {
    return [this](Scene& scene) -> Services& {
        return installServiceClient(scene, transport_, embeddedAddress());
    };
}

} // namespace morvane
