#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace morvane {
namespace {

[[noreturn]] void fail(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), path);
}

// A folder too: nothing of the player's own lies at the names of the game's temporary files.
void unlinkUnlessMissing(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return;
    if (errno != EISDIR) fail(path);
    std::filesystem::remove_all(path);
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

} // namespace

// A write beyond the limit on the size of files then fails, with EFBIG, as on a full disk; the signal would
// end the game, and every write fails alike.
FileSystem::FileSystem() {
    std::signal(SIGXFSZ, SIG_IGN);
}

// Opening does not wait for a writer at a pipe, and the kind of file is judged on what was opened, so that
// nothing can be swapped in between.
std::optional<std::string> FileSystem::read(const std::string& path) {
    const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (!file.isOpen() && errno == ENOENT) return std::nullopt;
    // A link that leads to itself, or a socket or a device that has nothing behind it.
    if (!file.isOpen() && (errno == ELOOP || errno == ENXIO))
        throw UnfitFile(std::error_code(errno, std::generic_category()), path);
    if (!file.isOpen()) fail(path);
    struct stat status {};
    if (::fstat(file.descriptor(), &status) != 0) fail(path);
    if (!S_ISREG(status.st_mode)) throw UnfitFile(std::make_error_code(std::errc::invalid_argument), path);

    std::string bytes;
    std::array<char, 16384> buffer{};
    while (const ssize_t count = ::read(file.descriptor(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) fail(path);
        if (count > 0) bytes.append(buffer.data(), count);
        if (bytes.size() > largestFile)
            throw UnfitFile(std::make_error_code(std::errc::file_too_large), path);
    }
    return bytes;
}

bool FileSystem::exists(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) return true;
    if (errno != ENOENT) fail(path);
    return false;
}

// Creating the file only where there is none yet follows no link, and gives no file planted there a say in
// who may read the save.
void FileSystem::write(const std::string& path, std::string_view bytes) {
    unlinkUnlessMissing(path);
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file.isOpen()) fail(path);
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.descriptor(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) fail(path);
        if (count > 0) bytes.remove_prefix(count);
    }
    if (::fsync(file.descriptor()) != 0) fail(path);
}

void FileSystem::rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) fail(from);
}

// A hard link writes no data. Where the file system has none, a copy does as well.
void FileSystem::duplicate(const std::string& from, const std::string& to) {
    const std::string temporary = to + ".tmp";
    remove(temporary);
    if (::link(from.c_str(), temporary.c_str()) == 0) return rename(temporary, to);
    if (const auto bytes = read(from)) replace(to, *bytes);
}

void FileSystem::remove(const std::string& path) {
    unlinkUnlessMissing(path);
}

void FileSystem::flushFolderOf(const std::string& path) {
    const std::string folder = path.substr(0, path.rfind('/') + 1) + ".";
    const OpenFile file(folder, O_RDONLY | O_DIRECTORY);
    // Some file systems cannot flush a folder, and say so with EINVAL.
    if (!file.isOpen() || (::fsync(file.descriptor()) != 0 && errno != EINVAL)) fail(folder);
}

void FileSystem::replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    write(temporary, bytes);
    rename(temporary, path);
    flushFolderOf(path);
}

} // namespace morvane
