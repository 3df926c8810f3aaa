// The expedition's list of the areas that are cleared on the world map, twenty to a page.
#pragma once

#include "platform/bindings.h"
#include "platform/masked.h"

namespace morvane {

/// The live record's flag for an area from 1 to 150.
MaskedBool& conquered(int area);

class AreaPages {
public:
    void expose(Exposer& ui);

    void showFirst();
    /// Withdraws every area and boss.
    void closeAllMap();
    /// Shows an area as the chosen one.
    void mark(int area);

private:
    /// Goes round, so that the newest areas are one step back from the first page.
    void turn(int pages);
    void draw();

    int page_ = 0;
    int markedArea_ = 0;

    List areaGo;     ///< A row is enabled once it is conquered. Until then its figure is its boss.
    Label pageText_; ///< Hidden, with the page controls, while there is only one page.
};

} // namespace morvane
