#include "state/save/save_file.h"

#include "platform/text.h"
#include "state/save/save_codec.h"

namespace morvane {

SaveFile::SaveFile(FileSystem& files, Log& log, const std::string& folder)
    : files_(files), log_(log),
      file_(files, log, folder + "/saveData.vardenix", KeptFile::Unopenable::stopsTheGame) {}

SaveFile::Loaded SaveFile::load(const SlotsNeeded& slotsNeeded) {
    auto kept = file_.load<Data::PlayerSaveData>(
        [&slotsNeeded](std::string_view bytes) { return decodeSave(bytes, slotsNeeded); });
    Loaded loaded{
        .save = std::move(kept.value), .fromFallback = kept.fromFallback, .setAside = kept.setAside};
    if (!loaded.save) {
        loaded.save = recoverBehindDamagedLine(loaded.setAside, slotsNeeded);
        loaded.behindDamagedLine = loaded.save.has_value();
    }
    return loaded;
}

// The damaged file is read where it now lies, and stays there: the next save is a new file.
std::optional<Data::PlayerSaveData>
SaveFile::recoverBehindDamagedLine(const std::vector<std::string>& setAside, const SlotsNeeded& slotsNeeded) {
    for (const std::string& path : setAside) {
        try {
            if (const auto bytes = files_.read(path)) return decodeBehindDamagedLine(*bytes, slotsNeeded);
        } catch (const std::exception& error) {
            log_.write(formatted("{0} holds no sound record either: {1}", path, error.what()));
        }
    }
    return std::nullopt;
}

} // namespace morvane
