// Makes sure that the game can run on a record. Only what would send an index out of range is refused: large
// amounts, overfull bags and unknown items all pass.
#pragma once

#include "state/records.h"

#include <functional>

namespace morvane {

/// How many attribute slots the rules read of an item; 0 for one that they do not know.
using SlotsNeeded = std::function<std::size_t(const Data::WuPinData&)>;

/// Throws DamagedSave, naming the first field at fault.
void validate(const Data::PlayerSaveData& save, const SlotsNeeded& slotsNeeded);

} // namespace morvane
