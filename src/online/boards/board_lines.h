// The ten places of a board on screen. A row's title is its line, and is empty while the place is vacant.
#pragma once

#include "platform/widgets.h"

namespace morvane {

class BoardLines {
public:
    static constexpr std::size_t places = 10;

    BoardLines() { list.set(std::vector<Row>(places)); }

    /// `index` 0 is the first place. A line stays until it is replaced, also when a later board is shorter.
    void set(std::size_t index, std::string line) { list.setRow(index, {.title = std::move(line)}); }

    List list;
};

} // namespace morvane
