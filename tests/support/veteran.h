// A character late in the game, to whom every source of strength contributes something.
#pragma once

#include "state/records.h"

#include <string_view>

namespace morvane {

/// The named piece of equipment with its best rolls, at any level: even a common one.
Data::WuPinData bestPiece(std::string_view name, Long level = 0);

/// Makes the live record's character the veteran, without a title.
void becomeVeteran();

} // namespace morvane
