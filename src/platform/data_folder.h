// Where the game keeps its files, and the lock that keeps a second copy of the game out of them.
#pragma once

#include <string>

namespace morvane {

/// $XDG_DATA_HOME/morvane, made if it is missing.
std::string makeDataFolder();

/// Held until the object or the process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool heldByAnother() const { return heldByAnother_; }

private:
    int descriptor_;
    bool heldByAnother_;
};

} // namespace morvane
