#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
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

// Asking the system does not leave a file behind, and it answers for a read-only disk, an immutable folder
// and the folder's mode alike.
void FolderLock::checkWritable() const {
    if (::faccessat(descriptor_, ".", W_OK | X_OK, AT_EACCESS) != 0)
        throw std::system_error(errno, std::generic_category(), "the data folder");
}

FolderTrouble folderTrouble(const std::error_code& error) {
    switch (error.value()) {
    case EEXIST:
    case ENOTDIR: return {"无法创建存档文件夹。", "这个位置已有一个同名的文件。\n请将它移走后再启动游戏。"};
    case EROFS: return {"存档文件夹所在的磁盘只读。", "请让磁盘可以写入，再启动游戏。"};
    case ENOSPC:
    case EDQUOT: return {"磁盘已满，无法创建存档文件夹。", "请腾出一些空间，再启动游戏。"};
    case EACCES:
    case EPERM: return {"没有读写存档文件夹的权限。", "请检查文件夹的权限，再启动游戏。"};
    default: return {"无法使用存档文件夹。", "请检查磁盘和文件夹，再启动游戏。"};
    }
}

std::optional<StrayLink> strayLink(const std::string& folder, const std::vector<std::string>& names) {
    std::array<char, PATH_MAX> resolved{};
    if (!::realpath(folder.c_str(), resolved.data())) return std::nullopt;
    const std::string inside = std::string(resolved.data()) + "/";
    for (const std::string& name : names) {
        const std::string path = std::string(folder).append("/").append(name);
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) continue;
        std::array<char, PATH_MAX> target{};
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size() - 1);
        if (length < 0) continue;
        StrayLink link{.path = path, .target = std::string(target.data(), length), .leadsNowhere = false};
        // A link that leads to itself is no file at all, and is set aside as such.
        if (!::realpath(path.c_str(), resolved.data())) {
            if (errno == ELOOP) continue;
            link.leadsNowhere = true;
            return link;
        }
        if (!std::string(resolved.data()).starts_with(inside)) return link;
    }
    return std::nullopt;
}

// The player is shown where the link lies and where it leads, as a whole path, so that the file it leads to
// can be found, or the disk that it is on.
FolderTrouble linkTrouble(const StrayLink& link) {
    const std::filesystem::path target(link.target);
    const std::string leadsTo =
        target.is_absolute()
            ? link.target
            : (std::filesystem::path(link.path).parent_path() / target).lexically_normal().string();
    const std::string where = "\n链接：" + link.path + "\n指向：" + leadsTo;
    if (link.leadsNowhere)
        return {"文件链接指向的位置不存在。" + where,
                "它指向的文件也许在没有接上的磁盘上。请接上磁盘，或移走这个链接，再启动游戏。"};
    return {"文件链接指向存档文件夹以外。" + where,
            "游戏只读写存档文件夹里的文件。请把链接指向的文件移进文件夹，或移走链接，再启动游戏。"};
}

} // namespace morvane
