/*
 * Puts a gate before the real disk. Every kind of change asks takes() first and draws on one
 * shared budget, and a change that is held back returns as if it had been made; reads are not
 * counted.
 */
#include "support/test_files.h"

#include <cerrno>
#include <system_error>

namespace morvane {

std::optional<std::string> TestFiles::read(const std::string& path) {
    if (path == unreadable) throw std::system_error(EIO, std::generic_category(), path);
    return FileSystem::read(path);
}

void TestFiles::write(const std::string& path, std::string_view bytes) {
    // A write refused here throws before it is counted, so it uses up none of the changes left.
    if (!fullFor.empty() && path.starts_with(fullFor))
        throw std::system_error(ENOSPC, std::generic_category(), path);
    if (takes()) FileSystem::write(path, bytes);
}

void TestFiles::rename(const std::string& from, const std::string& to) {
    if (takes()) FileSystem::rename(from, to);
}

void TestFiles::duplicate(const std::string& from, const std::string& to) {
    if (takes()) FileSystem::duplicate(from, to);
}

void TestFiles::remove(const std::string& path) {
    if (takes()) FileSystem::remove(path);
}

void TestFiles::flushFolderOf(const std::string& path) {
    if (takes()) FileSystem::flushFolderOf(path);
}

bool TestFiles::takes() {
    if (!changesLeft_) return true;
    // After stopAfter(2) two changes pass, and the third sets stopped_.
    if (*changesLeft_ > 0) {
        --*changesLeft_;
        return true;
    }
    stopped_ = true;
    return false;
}

} // namespace morvane
