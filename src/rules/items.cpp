/*
 * Turns a saved item into display text and table rows; both lookups match the item's text exactly
 * through `findNamed` and give null when no row has it.
 */
#include "rules/items.h"

#include "platform/text.h"
#include "rules/find_named.h"

namespace morvane {

std::string spriteOf(const Data::WuPinData& item) {
    return formatted("{0}/{1}", item.wuPinType, item.wuPinName);
}

std::string tinted(std::string_view text, Quality quality) {
    return formatted("<color={0}>{1}</color>", infoOf(quality).colour, text);
}

const QualityInfo* findQuality(const Data::WuPinData& item) {
    return findNamed(qualityTable, item.wuPinPinZhi);
}

const ConsumableInfo* findConsumable(const Data::WuPinData& item) {
    return findNamed(consumableTable, item.wuPinName);
}

} // namespace morvane
