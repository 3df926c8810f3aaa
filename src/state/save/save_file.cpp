/*
 * Ties a KeptFile to the save codec, so that reading, falling back and mending happen there and
 * only the decoding rules come from here.
 */
#include "state/save/save_file.h"

#include "state/save/save_codec.h"

namespace morvane {

SaveFile::SaveFile(FileSystem& files, Log& log, const std::string& folder)
    : file_(files, log, folder + "/" + std::string(fileName), KeptFile::Unopenable::stopsTheGame) {}

SaveFile::Loaded SaveFile::load(const SlotsNeeded& slotsNeeded) {
    // mendFirstLine() is handed over beside the decoder, and kept.mended reports its use.
    auto kept = file_.load<Data::PlayerSaveData>(
        [&slotsNeeded](std::string_view bytes) { return decodeSave(bytes, slotsNeeded); }, mendFirstLine);
    return {.save = std::move(kept.value),
            .fromFallback = kept.fromFallback,
            .behindDamagedLine = kept.mended,
            .setAside = kept.setAside};
}

} // namespace morvane
