// The lines in which the detail view tells what a piece of equipment gives.
#pragma once

#include "platform/widgets.h"
#include "state/records.h"

namespace morvane {

/// One line for each slot, then the trait, if the piece has one, as a marked row. None for other items.
std::vector<Row> attributeLines(const Data::WuPinData& item);

} // namespace morvane
