/*
 * Builds icon paths and coloured texts, and finds the table row behind an item's text. Both
 * `spriteOf` overloads go through `itemSprite`, so saved items and catalogue entries share one
 * path format.
 */
#include "rules/items/items.h"

#include "platform/text.h"
#include "rules/tables.h"

namespace morvane {

std::string itemSprite(std::string_view type, std::string_view name) {
    return formatted("{0}/{1}", type, name);
}

std::string spriteOf(const Data::WuPinData& item) {
    return itemSprite(item.wuPinType.get(), item.wuPinName.get());
}

std::string spriteOf(Consumable consumable) {
    return itemSprite(infoOf(consumable).type, infoOf(consumable).name);
}

std::string tinted(std::string_view text, Quality quality) {
    return coloured(text, infoOf(quality).colour);
}

// The egg's "神秘" is not in the table, so callers must expect null.
const QualityInfo* findQuality(const Data::WuPinData& item) {
    return findNamed(qualityTable, item.wuPinPinZhi);
}

const ConsumableInfo* findConsumable(const Data::WuPinData& item) {
    return findNamed(consumableTable, item.wuPinName);
}

} // namespace morvane
