// What the three shops sell, and for how much.
#pragma once

#include "rules/items/reward.h"

namespace morvane {

// Constant tables that tie each price to its reward. The purchase code and the row builder read
// the same entries, so the price shown is the price charged. The tables hold no state: an offer
// with a limit points to the counter in the player's daily record that keeps its count. An entry's
// place in its table decides its slot number, so inserting or moving one renumbers those after it.
struct DailyLimit {
    MaskedInt Data::ShangDian::*bought = nullptr; ///< Null for no limit.
    int most = 1;
};

// The tables fill this by position, so the order of the fields matters. An entry that stops after
// the goods gets the common refusal and no limit.
struct Offer {
    Amounts price;
    Reward goods;
    std::string_view refusal = "货币不足";
    DailyLimit limit{};
};

namespace shop_goods {

using enum Stock;

// Carries its own colour markup, unlike the plain refusals.
inline constexpr std::string_view tooFewCards = "<color=red>货币不足</color>";
inline constexpr std::string_view tooFewMaterials = "材料不足";

// clang-format off

/// The ad-card shop's first slots, whose prices and limits are in the record.
inline constexpr std::array<Reward, 6> forCards{{
    {.items = Stacks{Consumable::sweepPotion, 3}},
    {.items = PillSet{basicPills, 1, 3}},
    {.items = PillSet{basicPills, 2, 3}},
    {.items = PillSet{allPills, 3, 2}},
    {{{qualityBooks, 60}}},
    {{{advancedFeed, 5}}},
}};

/// Its treasure passes take only the cards of the day.
inline constexpr int firstPassSlot = 10;
// Slots 10 and 11. Each pass has its own counter and leaves `most` at 1, so buying one does not
// use up the other.
inline constexpr std::array<Offer, 2> passes{{
    {{{adCards, 4}}, {.items = Stacks{Consumable::normalPass}}, tooFewCards, {&Data::ShangDian::cangBaoPuTong}},
    {{{adCards, 4}}, {.items = Stacks{Consumable::hardPass}}, tooFewCards, {&Data::ShangDian::cangBaoKunNan}},
}};

// Where a pair runs both ways the rates match, so a round trip gains nothing: 200 soul fragments
// give 10 soul stones, and 10 stones give 200 back. The last entry keeps that rate of 20 to 1 in
// bulk. Entries with a limit but the common refusal name their fields, since by position the
// refusal would have to be written out.
inline constexpr std::array<Offer, 14> exchanges{{
    {{{starStones, 100000}}, {{{starCrystals, 1000}}}},
    {{{starCrystals, 1000}}, {{{starStones, 100000}}}},
    {{{daoStones, 100}}, {{{soulStones, 10}}}},
    {{{soulFragments, 200}}, {{{soulStones, 10}}}},
    {{{soulStones, 10}}, {{{soulFragments, 200}}}},
    {{{endlessFragments, 500}}, {{{championTokens, 1}}}},
    {{{endlessFragments, 200}}, {{{daoStones, 10}}}},
    {.price = {{ironOre, 40000}, {forgeCrystal, 40000}, {meteorOre, 40000}, {adCards, 1}},
     .goods = {{{daoStones, 50}}}, .limit = {&Data::ShangDian::daoShiDuiHuan}},
    {.price = {{starFlower, 40000}, {waterVine, 40000}, {glassGrass, 40000}, {adCards, 1}},
     .goods = {{{soulStones, 100}}}, .limit = {&Data::ShangDian::zhenHunShiDuiHuan}},
    {{{ironOre, 10000}, {forgeCrystal, 7500}, {meteorOre, 7500}}, {{{recastHammers, 10}}}, tooFewMaterials},
    {{{ironOre, 200000}}, {{{starFlower, 10000}}}, tooFewMaterials},
    {{{forgeCrystal, 200000}}, {{{waterVine, 10000}}}, tooFewMaterials},
    {{{meteorOre, 200000}}, {{{glassGrass, 10000}}}, tooFewMaterials},
    {{{soulFragments, 100000}}, {{{soulStones, 5000}}}},
}};

// Has to stay the index of the egg in the table below: the check for a full pet bag and the
// disabled row both go by this number.
inline constexpr int eggSlot = 5;
// The egg is the only entry given as an item and the only one with a limit, of 3; the others add
// plain amounts.
inline constexpr std::array<Offer, 6> forPets{{
    {{{monsterBlood, 1000}, {thornFruit, 1000}}, {{{normalFeed, 10}}}},
    {{{monsterBlood, 4000}, {thornFruit, 4000}, {holyWater, 2000}}, {{{advancedFeed, 10}}}},
    {{{monsterBlood, 1000}, {thornFruit, 1000}, {holyWater, 600}, {daoStones, 50}}, {{{magicBooks, 1}}}},
    {{{monsterBlood, 1000}, {thornFruit, 1000}}, {{{qualityBooks, 10}}}},
    {{{monsterBlood, 3000}, {thornFruit, 3000}, {holyWater, 500}}, {{{growthBooks, 10}}}},
    {.price = {{monsterBlood, 2000}, {thornFruit, 2000}, {holyWater, 2000}, {daoStones, 100}},
     .goods = {.items = Stacks{Consumable::petEgg}}, .limit = {&Data::ShangDian::shenMiChongWuDanBuy, 3}},
}};

// clang-format on

} // namespace shop_goods
} // namespace morvane
