/*
 * Builds a tidy copy of a list and leaves the input as it is. Each pass picks out one group and
 * appends it, so the order of the calls in tidied() is the order of the result. A new kind of item
 * needs a pass or an entry in these tables to be carried over.
 */
#include "inventory/tidying.h"

#include "rules/items/wu_pin_ku.h"

namespace morvane {
namespace {

using Items = std::span<const Data::WuPinData>;

/// Speed comes before dodge here, the reverse of the catalogue.
constexpr std::array pillOrder{PillKind::attack,     PillKind::defence,    PillKind::health,
                               PillKind::critical,   PillKind::speed,      PillKind::dodge,
                               PillKind::trueDamage, PillKind::trueDefence};
constexpr std::array stackOrder{Consumable::sweepPotion, Consumable::normalPass, Consumable::hardPass};

// Adds up stack sizes, not entries: stacks of 3 and 5 give 8.
Long countNamed(Items items, std::string_view name) {
    Long count = 0;
    for (const auto& item : items)
        if (item.wuPinName == name) count += item.wuPinShuLiang;
    return count;
}

void keepAll(Items items, std::string_view type, std::vector<Data::WuPinData>& tidy) {
    for (const auto& item : items)
        if (item.wuPinType == type) tidy.push_back(item);
}

// The tier is the outer loop, so all kinds of tier 1 precede tier 2. Each merged stack is made
// anew from kind, tier and count, and a count of 0 adds nothing.
void mergePills(Items items, std::vector<Data::WuPinData>& tidy) {
    for (int tier = 1; tier <= pillTierCount; ++tier)
        for (const PillKind kind : pillOrder)
            if (const Long count = countNamed(items, pillOf(kind).name(tier)); count > 0)
                tidy.push_back(WuPinKu::single->make(kind, tier, count));
}

void mergeStacks(Items items, std::vector<Data::WuPinData>& tidy) {
    for (const Consumable kind : stackOrder)
        if (const Long count = countNamed(items, infoOf(kind).name); count > 0)
            tidy.push_back(WuPinKu::single->make(kind, count));
}

} // namespace

std::vector<Data::WuPinData> tidied(Items items) {
    std::vector<Data::WuPinData> tidy;
    keepAll(items, item_type::equipment, tidy);
    mergePills(items, tidy);
    keepAll(items, item_type::book, tidy);
    mergeStacks(items, tidy);
    return tidy;
}

} // namespace morvane
