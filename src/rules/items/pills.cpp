/*
 * Composes a pill's texts from its word and tier, and recognises a pill by that word.
 */
#include "rules/items/pills.h"

#include "platform/text.h"
#include "rules/items/items.h"

namespace morvane {

std::string Pill::name(Long tier) const {
    return formatted("{0}阶{1}", tier, word);
}

std::string Pill::description(Long tier) const {
    return formatted("{0}\n{1}+{2}", name(tier), infoOf(stat).name, bonus(tier));
}

std::string Pill::sprite(Long tier) const {
    return itemSprite(item_type::pill, name(tier));
}

// A substring search is needed because the saved name starts with the tier, as in "3阶战力丸".
const Pill* findPill(const Data::WuPinData& item) {
    const std::string name = item.wuPinName.get();
    for (const Pill& pill : pillCatalogue)
        if (name.find(pill.word) != std::string::npos) return &pill;
    return nullptr;
}

} // namespace morvane
