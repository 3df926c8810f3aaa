// What the pet panel says of a pet's growth, of its three magics and of its exclusive magic.
#pragma once

#include "state/records.h"

#include <string>

namespace morvane {

/// "0.45%/级": what each level adds to the strength of the magics.
std::string growthLine(const Data::ChongWuData& pet);

/// "Lv12.武器强化魔法", the name in the colour of the pet's quality.
std::string magicLine(const Data::ChongWuData& pet, std::size_t slot);
/// What the magic does at the pet's present strength; empty for an empty slot.
std::string magicExplanation(const Data::ChongWuData& pet, std::size_t slot);

/// "魂阎爆破(中级)", or "无".
std::string exclusiveMagicLine(const Data::ChongWuData& pet);
/// Empty for a pet that has none.
std::string_view exclusiveMagicExplanation(const Data::ChongWuData& pet);

} // namespace morvane
