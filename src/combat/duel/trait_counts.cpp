/*
 * Takes a snapshot of the trait items on the character's equipment bar. Each table row joins a
 * class and a quality to the member that receives the count, so a further trait item needs a row
 * and a member. Later changes of equipment show only after another call.
 */
#include "combat/duel/trait_counts.h"

#include "rules/items/equipment.h"
#include "state/player_manager.h"

#include <algorithm>
#include <array>

namespace morvane {
namespace {

using enum EquipmentClass;
using enum Quality;

struct TraitItem {
    EquipmentClass kind;
    Quality quality;
    MaskedInt TraitCounts::*count;
};

constexpr int mostRareItems = 3;

constexpr std::array<TraitItem, 10> traitItems{{
    {staff, advanced, &TraitCounts::ziZhangCnt},
    {dagger, advanced, &TraitCounts::ziBiCnt},
    {robe, advanced, &TraitCounts::ziPaoCnt},
    {sword, rare, &TraitCounts::fenJianCnt},
    {spear, rare, &TraitCounts::fenQiangCnt},
    {staff, rare, &TraitCounts::fenZhangCnt},
    {bow, rare, &TraitCounts::fenGongCnt},
    {armour, rare, &TraitCounts::fenJiaCnt},
    {dagger, rare, &TraitCounts::fenBiCnt},
    {robe, rare, &TraitCounts::fenPaoCnt},
}};

int countWorn(const TraitItem& item) {
    // Only the name is compared, and it is looked up once per row, not once per worn item.
    const auto isIt = [name = equipmentOf(item.kind, item.quality).name](const Data::WuPinData& worn) {
        return worn.wuPinName == name;
    };
    const auto count = static_cast<int>(std::ranges::count_if(player().zhuangBeiLan, isIt));
    // Five equal rare items count as 3, five advanced ones as 5.
    return item.quality == rare ? std::min(count, mostRareItems) : count;
}

} // namespace

TraitCounts TraitCounts::ofWornItems() {
    TraitCounts counts;
    for (const TraitItem& item : traitItems) counts.*item.count = countWorn(item);
    return counts;
}

} // namespace morvane
