// What the pet panel says of a pet's three magics and of its exclusive magic.
#pragma once

#include "state/records.h"

#include <string>

namespace morvane {

/// "Lv12.武器强化魔法", the name in the colour of the pet's quality.
std::string magicLine(const Data::ChongWuData& pet, std::size_t slot);
/// What the magic does at the pet's present strength; empty for an empty slot.
std::string magicExplanation(const Data::ChongWuData& pet, std::size_t slot);

/// "魂阎爆破(中级)", or "无".
std::string exclusiveMagicLine(const Data::ChongWuData& pet);
/// Empty for a pet that has none.
std::string_view exclusiveMagicExplanation(const Data::ChongWuData& pet);

} // namespace morvane
