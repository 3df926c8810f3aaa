// The save holds things by their display text; this finds the table row behind such a text.
#pragma once

#include "platform/masked.h"

namespace morvane {

/// The first row of `table` whose `name` is exactly `text`; null when there is none.
template <class Table>
const typename Table::value_type* findNamed(const Table& table, const MaskedString& text) {
    for (const auto& row : table)
        if (text == row.name) return &row;
    return nullptr;
}

} // namespace morvane
