// The order of a tidy backpack.
#pragma once

#include "state/records.h"

#include <span>
#include <vector>

namespace morvane {

/// Equipment as it lay, pills by tier and kind, books as they lay, the potion, then the passes. Pills,
/// potions and passes are merged into one stack each; books never are.
std::vector<Data::WuPinData> tidied(std::span<const Data::WuPinData> items);

} // namespace morvane
