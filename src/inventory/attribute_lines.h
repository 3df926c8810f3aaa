// The lines in which the detail view tells what a piece of equipment gives.
#pragma once

#include "platform/widgets.h"
#include "state/records.h"

namespace morvane {

/// One line for each slot, then the trait, if the piece has one, as a marked row on its own line of the view
/// (empty lines fill the gap). None for other items.
std::vector<Row> attributeLines(const Data::WuPinData& item);

} // namespace morvane
