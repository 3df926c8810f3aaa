/*
 * Turns a piece of equipment into display rows. The equipment entry found for the item supplies
 * the slots, while the item itself supplies their values and the level behind the enhancement
 * bonus. Each slot passes through wordedEffect and slotText to become one row, and a trait looked
 * up by the item's name comes last.
 */
#include "inventory/attribute_lines.h"

#include "inventory/trait_texts.h"
#include "platform/text.h"
#include "rules/items/enhancement.h"
#include "rules/items/equipment.h"
#include "rules/tables.h"

#include <algorithm>

namespace morvane {
namespace {

/// The common dagger's penalty acts on the equipment's defence, but is worded like the better daggers'.
SlotEffect wordedEffect(const Equipment& piece, const EquipmentSlot& slot) {
    const bool daggerPenalty =
        piece.kind == EquipmentClass::dagger && slot.effect == SlotEffect::equipmentPenalty;
    return daggerPenalty ? SlotEffect::totalPenalty : slot.effect;
}

std::string slotText(SlotEffect effect, std::string_view stat, Long value, float ratio) {
    switch (effect) {
    case SlotEffect::flat: return formatted("{0}+{1}(+{2})", stat, value, scaled(value, ratio));
    case SlotEffect::equipmentBonus: return formatted("装备{0}+{1}%", stat, value);
    case SlotEffect::equipmentPenalty: return formatted("装备{0}-{1}%", stat, value);
    case SlotEffect::totalPenalty: return formatted("{0}-{1}%", stat, value);
    }
    return {};
}

} // namespace

std::vector<Row> attributeLines(const Data::WuPinData& item) {
    const Equipment* piece = findEquipment(item);
    if (!piece) return {};
    const float ratio = enhanceBonusRatio(item.wuPinQiangHuaLv);
    std::vector<Row> lines;
    for (const EquipmentSlot& slot : piece->slots) {
        // Each slot pushes exactly one row, so lines.size() is the index of the current slot,
        // counted from 0.
        const Long value = slotValue(item, lines.size());
        lines.push_back(
            {.title = slotText(wordedEffect(*piece, slot), infoOf(slot.stat).name, value, ratio)});
    }
    if (const TraitText* trait = findNamed(traitTexts, item.wuPinName)) {
        // The max keeps resize from cutting lines off. With three lines and a trait->line of 6,
        // three blank rows are added and the trait becomes the seventh row.
        lines.resize(std::max(lines.size(), trait->line)); // The robes, with five lines, leave one empty.
        lines.push_back({.title = std::string(trait->text), .marked = true});
    }
    return lines;
}

} // namespace morvane
