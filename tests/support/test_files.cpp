#include "support/test_files.h"

namespace morvane {

void TestFiles::write(const std::string& path, std::string_view bytes) {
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
    if (*changesLeft_ > 0) {
        --*changesLeft_;
        return true;
    }
    stopped_ = true;
    return false;
}

} // namespace morvane
