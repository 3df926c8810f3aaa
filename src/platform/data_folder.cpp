#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace morvane {
namespace {

[[noreturn]] void fail(const std::string& folder) {
    throw std::system_error(errno, std::generic_category(), folder);
}

} // namespace

std::string dataFolderPath() {
    namespace fs = std::filesystem;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path parent =
        dataHome && *dataHome == '/' ? dataHome : fs::path(home ? home : ".") / ".local/share";
    return parent / "morvane";
}

std::string makeDataFolder() {
    namespace fs = std::filesystem;
    std::string folder = dataFolderPath();
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    return folder;
}

FolderLock::FolderLock(const std::string& folder)
    : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), heldByAnother_(false) {
    if (descriptor_ < 0) fail(folder);
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) {
        const int error = errno;
        ::close(descriptor_);
        errno = error;
        fail(folder);
    }
    heldByAnother_ = true;
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}

FolderTrouble folderTrouble(const std::error_code& error) {
    switch (error.value()) {
    case EEXIST:
    case ENOTDIR: return {"无法创建存档文件夹。", "这个位置已有一个同名的文件。\n请将它移走后再启动游戏。"};
    case EROFS: return {"存档文件夹所在的磁盘是只读的。", "请让磁盘可以写入，再启动游戏。"};
    case ENOSPC:
    case EDQUOT: return {"磁盘已满，无法创建存档文件夹。", "请腾出一些空间，再启动游戏。"};
    case EACCES:
    case EPERM: return {"没有读写存档文件夹的权限。", "请检查文件夹的权限，再启动游戏。"};
    default: return {"无法使用存档文件夹。", "请检查磁盘和文件夹，再启动游戏。"};
    }
}

} // namespace morvane
