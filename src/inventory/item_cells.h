// How the backpack's grids and counters look.
#pragma once

#include "platform/widgets.h"
#include "rules/items/items.h"

#include <span>

namespace morvane {

/// Exactly `cellCount` cells: empty ones follow the items, and items beyond the last cell are not drawn.
std::vector<Row> itemCells(std::span<const Data::WuPinData> items, std::size_t cellCount);
std::vector<Row> materialCounters();

} // namespace morvane
