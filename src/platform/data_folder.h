// Where the game keeps its files, and the lock that keeps a second copy of the game out of them.
#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <vector>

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
    /// Of the folder, for FileSystem::reachThrough.
    int descriptor() const { return descriptor_; }
    /// Throws std::system_error when the game could not write in the folder, as on a disk mounted read-only:
    /// every save of the run would fail, and all of it be lost at the end.
    void checkWritable() const;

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

/// A link at one of the game's names that leads to no file, as to a disk that is not mounted, or out of the
/// data folder. What it leads to may be sound, and a new file in the link's place would hide it.
struct StrayLink {
    std::string path;   ///< Of the link.
    std::string target; ///< What the link says.
    bool leadsNowhere;  ///< Else it leads out of the folder.
};
/// The first of `names` in `folder` that is such a link.
std::optional<StrayLink> strayLink(const std::string& folder, const std::vector<std::string>& names);
/// Its news names the link and the whole path that it leads to.
FolderTrouble linkTrouble(const StrayLink& link);

} // namespace morvane
