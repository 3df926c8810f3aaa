// The part of the pet panel that shows the eggs and the five pet items, and the detail view of either.
#pragma once

#include "inventory/item_detail.h"

#include <array>

namespace morvane {

class PetBag {
public:
    void expose(Exposer& ui);
    /// From the live record, which it first rids of empty stacks.
    void redraw();

    /// Shows and selects an entry of the bag.
    void detailedAttributeForBeiBaoLan(int index);
    /// Shows one of the five pet items.
    void seeCaiLiao(int x);

    /// Null when the selection names no entry.
    const Data::WuPinData* selected() const;
    /// Takes the selected entry, which must exist, out of the bag and closes its detail view.
    void removeSelected();

    ItemDetail detail;

private:
    /// Redraws the counters of the pet items.
    void refreshiCaiLiao();
    void redrawCells();

    int dangQianGeZiForBeiBaoLan = 0; ///< The selected entry.
    List cells_;
    std::array<Image, 5> itemImages_;
    std::array<Label, 5> caiLiaoText; ///< The counters.
    Label holding_;                   ///< The detail view's count, in full.

    Node shiYongGO; ///< The hatch button.
    Node fenJieGO;  ///< The drop button, which neither an egg nor a pet item is given.
};

} // namespace morvane
