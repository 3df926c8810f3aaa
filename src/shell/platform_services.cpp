#include "shell/platform_services.h"

#include "platform/engine.h"
#include "platform/kept_file.h"
#include "services/client/account_file.h"
#include "services/client/service_client.h"
#include "services/server/storage/database.h"
#include "state/save/save_file.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <system_error>

namespace morvane {
namespace {

constexpr std::string_view startedAnew =
    "游戏内置服务的数据库已损坏，已换用新的数据库；其中的排行榜、云存档和注册的账号将从头开始，"
    "本机的游客账号会以原来的用户ID重建。";

/// Why the service cannot start, as the player can mend it: the first half of a line that ends in what to do.
struct Trouble {
    std::string_view reason, remedy;
};

// SQLite words a full disk and a lock held by another program so; its messages are how the database tells.
Trouble troubleOf(const std::exception& error, const std::string& databasePath) {
    const std::string_view what = error.what();
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    const int code = system ? system->code().value() : 0;
    struct statvfs disk {};
    const std::string folder = databasePath.substr(0, databasePath.rfind('/') + 1) + ".";
    const bool full = what.find(sqlite3_errstr(SQLITE_FULL)) != std::string_view::npos || code == ENOSPC ||
                      code == EDQUOT || code == EFBIG ||
                      (::statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail == 0);
    if (full) return {"磁盘已满，游戏内置的服务无法启动", "请腾出一些空间"};
    if (what.find(sqlite3_errstr(SQLITE_BUSY)) != std::string_view::npos ||
        what.find(sqlite3_errstr(SQLITE_LOCKED)) != std::string_view::npos)
        return {"游戏内置服务的数据库正被另一个程序占用", "请关闭那个程序"};
    return {"游戏内置的服务无法启动", "请检查磁盘空间和文件权限"};
}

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

PlatformServices::PlatformServices(const std::string& dataFolder, Log& log)
    : databasePath_(server::embeddedDatabasePath(dataFolder)), log_(log) {
    if (!settings::serverAddress.empty()) return;
    startEmbedded();
}

std::string PlatformServices::trouble() const {
    return reason_.empty() ? "" : formatted("{0}，{1}后再试", reason_, remedy_);
}

std::string PlatformServices::notice() const {
    return reason_.empty()
               ? ""
               : formatted("{0}，排行榜、云存档和账号在本次游戏中都无法使用。\n{1}后重新启动游戏。", reason_,
                           remedy_);
}

void PlatformServices::tryAgain() {
    if (embedded_ || !settings::serverAddress.empty()) return;
    startEmbedded();
}

// Only damage sets the database aside: a full disk, say, leaves it as it is for a later try.
void PlatformServices::startEmbedded() {
    try {
        embedded_.emplace(options(), log_);
        reason_ = remedy_ = "";
    } catch (const server::DamagedDatabase& error) {
        log_.write(std::string("The service's database is damaged: ") + error.what());
        startAfresh();
    } catch (const std::exception& error) {
        log_.write(std::string("The service cannot start: ") + error.what());
        refused(error);
    }
}

void PlatformServices::startAfresh() {
    try {
        const std::string aside = server::setDatabaseAside(databasePath_);
        embedded_.emplace(options(), log_);
        reason_ = remedy_ = "";
        notices_.push_back(withFilesSetAside(std::string(startedAnew), {aside}));
    } catch (const std::exception& error) {
        log_.write(std::string("The service cannot start afresh: ") + error.what());
        refused(error);
    }
}

// Damage found later is set aside as at the start, and the player hears of it in the running game.
server::ServiceOptions PlatformServices::options() {
    return {.databasePath = databasePath_,
            .startedAnew =
                [this](const std::string& aside) {
                    const std::scoped_lock lock(telling_);
                    laterNotices_.push_back(withFilesSetAside(std::string(startedAnew), {aside}));
                },
            .devicesOwn = true};
}

std::vector<std::string> PlatformServices::laterNotices() {
    const std::scoped_lock lock(telling_);
    return std::exchange(laterNotices_, {});
}

void PlatformServices::refused(const std::exception& error) {
    const Trouble trouble = troubleOf(error, databasePath_);
    reason_ = trouble.reason;
    remedy_ = trouble.remedy;
}

std::function<Services&(Scene&)> PlatformServices::installer() {
    return [this](Scene& scene) -> Services& { return installServiceClient(scene, transport_, *this); };
}

} // namespace morvane
