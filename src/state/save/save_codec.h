// The bytes of a save: the line "morvane-save 1 <CRC-32 of the rest>", then the record tree as JSON. They
// depend on nothing outside themselves, so they can travel to another device.
#pragma once

#include "state/save/save_errors.h"
#include "state/save/validation.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

std::string encodeSave(const Data::PlayerSaveData& save);

/// Repairs the record of an older version and validates it. Throws DamagedSave or NewerSave.
Data::PlayerSaveData decodeSave(std::string_view bytes, const SlotsNeeded& slotsNeeded);

/// The bytes with the first line that their body calls for, where decodeSave() refuses them only for a
/// damaged first line; nothing for any other bytes.
std::optional<std::string> mendFirstLine(std::string_view bytes);

/// Puts the first line before a JSON text.
std::string sealSave(std::string_view json);

} // namespace morvane
