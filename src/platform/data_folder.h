// Where the game keeps its files, and the lock that keeps a second copy of the game out of them.
#pragma once

#include <string>
#include <system_error>

namespace morvane {

/// $XDG_DATA_HOME/morvane.
std::string dataFolderPath();
/// The same, made if it is missing. Throws std::system_error when it cannot be.
std::string makeDataFolder();

/// Held until the object or the process ends, however it ends.
class FolderLock {
public:
    /// Throws std::system_error when the folder cannot be opened or locked, as when it cannot be read:
    /// without the lock, a second copy would write there at the same time.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool heldByAnother() const { return heldByAnother_; }

private:
    int descriptor_;
    bool heldByAnother_;
};

/// What a player is told when the data folder cannot be made, read or locked: a line that says so, and a line
/// that says what to do about `error`.
struct FolderTrouble {
    std::string news, advice;
};
FolderTrouble folderTrouble(const std::error_code& error);

} // namespace morvane
