// The items of a new save.
#pragma once

#include "state/records.h"

namespace morvane {

/// A common sword and a common armour, worn, and an egg in the pet bag.
void giveStarterItems(Data::PlayerSaveData& save);

} // namespace morvane
