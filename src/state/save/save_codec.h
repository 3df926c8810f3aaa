// The bytes of a save: the line "morvane-save 1 <CRC-32 of the rest>", then the record tree as JSON. They
// depend on nothing outside themselves, so they can travel to another device.
#pragma once

#include "state/save/save_errors.h"
#include "state/save/validation.h"

#include <string>
#include <string_view>

namespace morvane {

std::string encodeSave(const Data::PlayerSaveData& save);

/// Repairs the record of an older version and validates it. Throws DamagedSave or NewerSave.
Data::PlayerSaveData decodeSave(std::string_view bytes, const SlotsNeeded& slotsNeeded);

/// The record of bytes that decodeSave() refuses only for a damaged first line, whose body is still sound.
/// Throws DamagedSave.
Data::PlayerSaveData decodeBehindDamagedLine(std::string_view bytes, const SlotsNeeded& slotsNeeded);

/// Puts the first line before a JSON text.
std::string sealSave(std::string_view json);

} // namespace morvane
