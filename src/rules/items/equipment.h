// The catalogue of equipment: seven classes in three qualities. An item in the save carries only its name
// and its rolled numbers; the catalogue says what each number means.
#pragma once

#include "rules/items/items.h"
#include "rules/stats.h"

#include <span>

namespace morvane {

enum class EquipmentClass { sword, spear, bow, staff, armour, dagger, robe };

inline constexpr std::array equipmentClasses{
    EquipmentClass::sword,  EquipmentClass::spear,  EquipmentClass::bow,  EquipmentClass::staff,
    EquipmentClass::armour, EquipmentClass::dagger, EquipmentClass::robe,
};

/// The text of `wuPinType1`.
constexpr std::string_view nameOf(EquipmentClass kind) {
    constexpr std::array<std::string_view, 7> names{"剑", "枪", "弓", "杖", "甲", "匕", "袍"};
    return names.at(static_cast<std::size_t>(kind));
}

/// How a slot's number acts on its stat. Penalties are stored as positive numbers.
enum class SlotEffect {
    flat,             ///< An amount; the only effect that enhancement raises.
    equipmentBonus,   ///< A percentage added to what the whole bar gives of the stat.
    equipmentPenalty, ///< A percentage taken from the same.
    totalPenalty,     ///< A percentage taken from the character's total.
};

/// One entry of `wuPinAtt`, rolled from `low` to `high`, both included.
struct EquipmentSlot {
    SlotEffect effect;
    Stat stat;
    int low, high;
};

struct Equipment {
    EquipmentClass kind;
    Quality quality;
    std::string_view name;
    std::span<const EquipmentSlot> slots;
    std::string_view description;

    std::string sprite() const;
};

/// All 21 pieces: by quality, and within a quality by class.
std::span<const Equipment> equipmentCatalogue();
const Equipment& equipmentOf(EquipmentClass kind, Quality quality);
/// By the item's name alone; null for anything that is not in the catalogue.
const Equipment* findEquipment(const Data::WuPinData& item);

/// How many attribute slots the rules read of an item; 0 for anything but equipment.
std::size_t slotsNeeded(const Data::WuPinData& item);

/// The number in a slot of an item; 0 when the item has no such slot.
inline Long slotValue(const Data::WuPinData& item, std::size_t slot) {
    return slot < item.wuPinAtt.size() ? item.wuPinAtt[slot].get() : 0;
}

} // namespace morvane
