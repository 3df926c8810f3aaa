// A place in the backpack or on the equipment bar, and what may be done with the item that stands there.
// It is an index and not an item: once the list has changed it names another item, or none.
#pragma once

#include "state/records.h"

#include <vector>

namespace morvane {

enum class ItemList { backpack, bar };
enum class ItemAction { equip, unequip, eat, use, enhance, recast, dismantle };

struct ItemSlot {
    ItemList list = ItemList::backpack;
    int index = 0;

    /// Null when the slot is empty.
    Data::WuPinData* item() const;
    /// Removes the item, which must be there; those behind it move up.
    Data::WuPinData take() const;
    /// The one test behind both an action's button and the action itself.
    bool offers(ItemAction action) const;
};

} // namespace morvane
