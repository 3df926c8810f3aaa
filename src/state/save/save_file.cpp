#include "state/save/save_file.h"

#include "platform/text.h"
#include "state/save/save_codec.h"

namespace morvane {

SaveFile::SaveFile(FileSystem& files, Log& log, const std::string& folder)
    : files_(files), log_(log), path_(folder + "/saveData.vardenix"), fallbackPath_(path_ + ".previous") {}

// Nothing is moved until both files have been read: a start that is refused must leave no trace.
SaveFile::Loaded SaveFile::load(const SlotsNeeded& slotsNeeded) {
    std::vector<std::string> damaged;
    Loaded loaded{.save = deserializePlayerData(path_, slotsNeeded, damaged)};
    if (loaded.save) {
        checkFallback(slotsNeeded, damaged);
    } else {
        loaded.save = deserializePlayerData(fallbackPath_, slotsNeeded, damaged);
        loaded.fromFallback = loaded.save.has_value();
    }
    for (const std::string& path : damaged) loaded.setAside.push_back(setAside(path));
    return loaded;
}

void SaveFile::store(std::string_view bytes) {
    const std::string temporary = path_ + ".tmp";
    files_.write(temporary, bytes);
    files_.duplicate(path_, fallbackPath_);
    files_.rename(temporary, path_);
    files_.flushFolderOf(path_);
}

std::optional<Data::PlayerSaveData> SaveFile::deserializePlayerData(const std::string& path,
                                                                    const SlotsNeeded& slotsNeeded,
                                                                    std::vector<std::string>& damaged) {
    try {
        if (const auto bytes = bytesOf(path)) return decodeSave(*bytes, slotsNeeded);
    } catch (const DamagedSave& damage) {
        log_.write(formatted("{0} is unreadable: {1}", path, damage.what()));
        damaged.push_back(path);
    }
    return std::nullopt;
}

// Beside a sound save nothing stops the game, and the next save writes the fallback anew. So a fallback that
// cannot be read, for whatever reason, is kept aside too.
void SaveFile::checkFallback(const SlotsNeeded& slotsNeeded, std::vector<std::string>& unreadable) {
    const auto keep = [&](const std::exception& error) {
        log_.write(formatted("{0} cannot be read: {1}", fallbackPath_, error.what()));
        unreadable.push_back(fallbackPath_);
    };
    try {
        deserializePlayerData(fallbackPath_, slotsNeeded, unreadable);
    } catch (const NewerSave& error) {
        keep(error);
    } catch (const std::system_error& error) {
        keep(error);
    }
}

// A pipe, a device or a huge file at the save's name is no save that the game wrote.
std::optional<std::string> SaveFile::bytesOf(const std::string& path) {
    try {
        return files_.read(path);
    } catch (const UnfitFile& unfit) {
        throw DamagedSave(unfit.what());
    }
}

std::string SaveFile::setAside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string aside = formatted("{0}.damaged-{1}", path_, number);
        if (files_.exists(aside)) continue;
        files_.rename(path, aside);
        return aside;
    }
}

} // namespace morvane
