// The save on the disk, with the save before it beside it as a fallback. Whenever writing is interrupted,
// the file holds the old save or the new one, and nothing that cannot be read is ever written over.
#pragma once

#include "platform/kept_file.h"
#include "state/save/validation.h"

#include <optional>
#include <string>
#include <vector>

namespace morvane {

class SaveFile {
public:
    /// In the data folder.
    static constexpr std::string_view fileName = "saveData.vardenix";

    struct Loaded {
        std::optional<Data::PlayerSaveData> save; ///< Nothing when there is no readable save.
        bool fromFallback = false;
        /// The save comes from a file whose damaged first line alone was mended, since no other was sound; a
        /// copy of it as it was is set aside.
        bool behindDamagedLine = false;
        /// Where the unreadable files now lie. Beside a sound save, this is the fallback that it would
        /// replace.
        std::vector<std::string> setAside;
    };

    SaveFile(FileSystem& files, Log& log, const std::string& folder);

    /// Throws NewerSave or std::system_error when a file that may be sound cannot be read; it stays as it is.
    Loaded load(const SlotsNeeded& slotsNeeded);
    /// Throws std::system_error.
    void store(std::string_view bytes) { file_.store(bytes); }

    const std::string& path() const { return file_.path(); }

private:
    KeptFile file_;
};

} // namespace morvane
