// The save on the disk, with the save before it beside it as a fallback. Whenever writing is interrupted,
// the file holds the old save or the new one, and nothing that cannot be read is ever written over.
#pragma once

#include "platform/file_system.h"
#include "platform/log.h"
#include "state/save/validation.h"

#include <optional>
#include <string>
#include <vector>

namespace morvane {

class SaveFile {
public:
    struct Loaded {
        std::optional<Data::PlayerSaveData> save; ///< Nothing when there is no readable save.
        bool fromFallback = false;
        /// Where the unreadable files now lie. Beside a sound save, this is the fallback that it would
        /// replace.
        std::vector<std::string> setAside;
    };

    SaveFile(FileSystem& files, Log& log, const std::string& folder);

    /// Throws NewerSave or std::system_error when a file that may be sound cannot be read; it stays as it is.
    Loaded load(const SlotsNeeded& slotsNeeded);
    /// Throws std::system_error.
    void store(std::string_view bytes);

    const std::string& path() const { return path_; }

private:
    /// Adds the fallback to `unreadable` unless it is missing or could be loaded.
    void checkFallback(const SlotsNeeded& slotsNeeded, std::vector<std::string>& unreadable);
    /// Throws DamagedSave for what cannot be a save at all.
    std::optional<std::string> bytesOf(const std::string& path);
    /// Nothing for a file that is missing or damaged; the latter is added to `damaged`.
    std::optional<Data::PlayerSaveData> deserializePlayerData(const std::string& path,
                                                              const SlotsNeeded& slotsNeeded,
                                                              std::vector<std::string>& damaged);
    std::string setAside(const std::string& path);

    FileSystem& files_;
    Log& log_;
    std::string path_;
    std::string fallbackPath_;
};

} // namespace morvane
