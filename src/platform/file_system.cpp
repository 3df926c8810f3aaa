#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>
#include <utility>

namespace morvane {
namespace {

[[noreturn]] void fail(const std::string& path) {
    throw std::system_error(errno, std::generic_category(), path);
}

class OpenFile {
public:
    OpenFile(int folder, const char* name, int flags)
        : descriptor_(::openat(folder, name, flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (isOpen()) ::close(descriptor_);
    }

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    /// Hands the descriptor over to its new owner.
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

/// Empties a folder and removes it, following no link inside it.
bool removeTree(int folder, const char* name) {
    if (::unlinkat(folder, name, AT_REMOVEDIR) == 0) return true;
    if (errno != ENOTEMPTY && errno != EEXIST) return false;
    OpenFile inside(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (!inside.isOpen()) return false;
    DIR* entries = ::fdopendir(inside.descriptor());
    if (!entries) return false;
    const int descriptor = inside.release();
    bool removed = true;
    while (const dirent* entry = ::readdir(entries)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        if (::unlinkat(descriptor, entry->d_name, 0) != 0)
            removed = (errno == EISDIR || errno == EPERM) && removeTree(descriptor, entry->d_name) && removed;
    }
    ::closedir(entries);
    return removed && ::unlinkat(folder, name, AT_REMOVEDIR) == 0;
}

} // namespace

// A write beyond the limit on the size of files then fails, with EFBIG, as on a full disk; the signal would
// end the game, and every write fails alike.
FileSystem::FileSystem() {
    std::signal(SIGXFSZ, SIG_IGN);
}

FileSystem::~FileSystem() {
    if (folderDescriptor_ >= 0) ::close(folderDescriptor_);
}

void FileSystem::reachThrough(const std::string& folder, int descriptor) {
    const int kept = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (kept < 0) fail(folder);
    if (folderDescriptor_ >= 0) ::close(folderDescriptor_);
    folderDescriptor_ = kept;
    folder_ = folder;
}

void FileSystem::reachByName() {
    if (folderDescriptor_ >= 0) ::close(folderDescriptor_);
    folderDescriptor_ = -1;
    folder_.clear();
}

FileSystem::Place FileSystem::placeOf(const std::string& path) const {
    const bool inFolder = folderDescriptor_ >= 0 && path.size() > folder_.size() + 1 &&
                          path.starts_with(folder_) && path[folder_.size()] == '/' &&
                          path.find('/', folder_.size() + 1) == std::string::npos;
    return inFolder ? Place{folderDescriptor_, path.c_str() + folder_.size() + 1}
                    : Place{AT_FDCWD, path.c_str()};
}

// A folder too: nothing of the player's own lies at the names of the game's temporary files.
void FileSystem::unlinkUnlessMissing(const std::string& path) {
    const Place place = placeOf(path);
    if (::unlinkat(place.folder, place.name, 0) == 0 || errno == ENOENT) return;
    if (errno != EISDIR || !removeTree(place.folder, place.name)) fail(path);
}

// Opening does not wait for a writer at a pipe, and the kind of file is judged on what was opened, so that
// nothing can be swapped in between.
std::optional<std::string> FileSystem::read(const std::string& path) {
    const Place place = placeOf(path);
    const OpenFile file(place.folder, place.name, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    // A link is there, but what it leads to is not: that file may well be sound, on a disk not mounted.
    if (!file.isOpen() && errno == ENOENT && exists(path))
        throw LinkToNowhere(std::make_error_code(std::errc::no_such_file_or_directory), path);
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
    const Place place = placeOf(path);
    struct stat status {};
    if (::fstatat(place.folder, place.name, &status, AT_SYMLINK_NOFOLLOW) == 0) return true;
    if (errno != ENOENT) fail(path);
    return false;
}

// Creating the file only where there is none yet follows no link, and gives no file planted there a say in
// who may read the save.
void FileSystem::write(const std::string& path, std::string_view bytes) {
    unlinkUnlessMissing(path);
    const Place place = placeOf(path);
    const OpenFile file(place.folder, place.name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file.isOpen()) fail(path);
    while (!bytes.empty()) {
        const ssize_t count = ::write(file.descriptor(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) fail(path);
        if (count > 0) bytes.remove_prefix(count);
    }
    if (::fsync(file.descriptor()) != 0) fail(path);
}

void FileSystem::rename(const std::string& from, const std::string& to) {
    const Place source = placeOf(from);
    const Place target = placeOf(to);
    if (::renameat(source.folder, source.name, target.folder, target.name) != 0) fail(from);
}

// A hard link writes no data. Where the file system has none, a copy does as well.
void FileSystem::duplicate(const std::string& from, const std::string& to) {
    const std::string temporary = to + ".tmp";
    remove(temporary);
    const Place source = placeOf(from);
    const Place target = placeOf(temporary);
    if (::linkat(source.folder, source.name, target.folder, target.name, 0) == 0)
        return rename(temporary, to);
    if (const auto bytes = read(from)) replace(to, *bytes);
}

void FileSystem::remove(const std::string& path) {
    unlinkUnlessMissing(path);
}

void FileSystem::flushFolderOf(const std::string& path) {
    // Some file systems cannot flush a folder, and say so with EINVAL.
    const auto flush = [](int folder) { return ::fsync(folder) == 0 || errno == EINVAL; };
    if (placeOf(path).folder != AT_FDCWD) {
        if (!flush(folderDescriptor_)) fail(folder_);
        return;
    }
    const std::string folder = path.substr(0, path.rfind('/') + 1) + ".";
    const OpenFile opened(AT_FDCWD, folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (!opened.isOpen() || !flush(opened.descriptor())) fail(folder);
}

void FileSystem::replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    write(temporary, bytes);
    rename(temporary, path);
    flushFolderOf(path);
}

} // namespace morvane
