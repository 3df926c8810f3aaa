/*
 * Resolves a slot against the player's live lists and decides which actions it offers. Nothing is
 * cached, so each call sees the list as it stands at that moment.
 */
#include "inventory/item_slot.h"

#include "rules/items/equipment.h"
#include "rules/tables.h"
#include "state/player_manager.h"

#include <utility>

namespace morvane {
namespace {

std::vector<Data::WuPinData>& itemsOf(ItemList list) {
    return list == ItemList::bar ? player().zhuangBeiLan : player().beiBaoLan;
}

// Shared by enhancing and recasting: the item must be known equipment above common quality.
bool isImprovable(const Data::WuPinData& item) {
    const Equipment* piece = findEquipment(item);
    return piece && piece->quality != Quality::common;
}

bool isUsable(const MaskedString& type) {
    return type == item_type::book || type == item_type::pass || type == item_type::potion;
}

} // namespace

Data::WuPinData* ItemSlot::item() const {
    return entryAt(itemsOf(list), index);
}

// The method is const because it changes the player's list, not the slot. An index outside the
// list makes at() throw before anything is erased.
Data::WuPinData ItemSlot::take() const {
    auto& items = itemsOf(list);
    Data::WuPinData taken = std::move(items.at(static_cast<std::size_t>(index)));
    items.erase(items.begin() + index);
    return taken;
}

bool ItemSlot::offers(ItemAction action) const {
    const Data::WuPinData* found = item();
    if (!found) return false;
    const MaskedString& type = found->wuPinType;
    const bool carried = list == ItemList::backpack;
    switch (action) {
    case ItemAction::equip: return carried && type == item_type::equipment;
    case ItemAction::unequip: return !carried && type == item_type::equipment;
    case ItemAction::eat: return carried && type == item_type::pill;
    case ItemAction::use: return carried && isUsable(type);
    case ItemAction::enhance:
    // No test of the list here: worn and carried pieces both qualify.
    case ItemAction::recast: return isImprovable(*found);
    // Worn pieces must be taken off before they can be dismantled.
    case ItemAction::dismantle: return carried;
    }
    return false;
}

} // namespace morvane
