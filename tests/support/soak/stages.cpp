/*
 * Rewrites the live record so that a run can start in the middle or late in the game. The middle
 * stage adjusts a new record, while the late one replaces it with a full save and then overrides
 * parts of it. Both fill the bag with random goods and set how much of the world is cleared.
 */
#include "support/soak/stages.h"

#include "rules/items/wu_pin_ku.h"
#include "rules/stocks.h"
#include "state/player_manager.h"
#include "support/full_save.h"
#include "support/veteran.h"

namespace morvane {
namespace {

template <class Kind>
Kind anyUpTo(Kind last, Random& chance) {
    // The upper bound is left out of the range, hence the 1. The kind must number its values from
    // 0 without gaps.
    return static_cast<Kind>(chance.range(0, static_cast<int>(last) + 1));
}

Data::WuPinData anyPiece(Random& chance) {
    const EquipmentClass kind = anyUpTo(EquipmentClass::robe, chance);
    const Quality quality = anyUpTo(Quality::rare, chance);
    // A common piece stays at +0, since play cannot enhance it; others get +0 to +20.
    return WuPinKu::single->make(kind, quality, quality == Quality::common ? 0 : chance.range(0, 21));
}

Data::WuPinData anyPills(Random& chance) {
    const PillKind kind = anyUpTo(PillKind::trueDefence, chance);
    const int tier = chance.range(pillOf(kind).lowestTier(), pillTierCount + 1);
    return WuPinKu::single->make(kind, tier, chance.range(1, 200));
}

Data::WuPinData anyConsumable(Random& chance) {
    const Consumable kind = anyUpTo(Consumable::sweepPotion, chance);
    return WuPinKu::single->make(kind, chance.range(1, 12));
}

void fillBackpack(int entries, Random& chance) {
    constexpr std::array makers{anyPiece, anyPills, anyConsumable};
    player().beiBaoLan.clear();
    // The makers take turns, so 40 entries give 14 pieces, 13 lots of pills and 13 of consumables.
    for (int entry = 0; entry < entries; ++entry) player().beiBaoLan.push_back(makers[entry % 3](chance));
}

void clearAreas(int chapter, int areas) {
    player().worldData.maxMapRecord = chapter;
    player().worldData.maxAreaRecord = areas + 1;
    // Every second area is marked: 14 cleared areas mark 0, 2, 4 and so on to 12, and the area
    // record becomes 15.
    for (int area = 0; area < areas; area += 2) player().shenYou.zhengFu.at(area) = true;
}

void reachTheMiddle(Random& chance) {
    Data::PlayerData& base = player().playerData;
    base.jingJie = chance.range(41, 80);
    base.Exp = 100'000'000;
    base.Attack = 30'000;
    base.Def = 3000;
    base.maxHP = 200'000;
    for (int stock = 0; stock <= static_cast<int>(Stock::growthBooks); ++stock)
        held(static_cast<Stock>(stock)) = 1 << chance.range(0, 16);
    // Must follow the loop, which gives each stock a power of two from 1 to 32,768 and would
    // overwrite this amount.
    held(Stock::starStones) = 3'000'000;
    player().chongWu.beiBaoLan.assign(12, WuPinKu::single->shenMiChongWuDan());
    fillBackpack(40, chance);
    clearAreas(2, 14);
}

void reachTheEnd(Random& chance) {
    // Replaces the whole record, so everything else has to come after it.
    player() = fullSave();
    becomeVeteran();
    for (Data::WuPinData& piece : player().zhuangBeiLan) // No play can enhance a common piece.
        if (findEquipment(piece)->quality == Quality::common) piece.wuPinQiangHuaLv = 0;
    player().playerData.Exp = 123'456'789'012'345;
    player().yiJianSaoDang = true;
    player().moTa.curMax = player().moTa.curMax1 = 60;
    for (const Stock stock :
         {Stock::normalFeed, Stock::advancedFeed, Stock::magicBooks, Stock::qualityBooks, Stock::growthBooks})
        held(stock) = 50'000;
    player().chongWuData.pinZhi = 5;
    // The pets get levels 2, 3, 4 and so on, which tells apart those that share a name.
    for (Long level = 1; Data::ChongWuData & pet : player().chongWuLan) pet.Lv = ++level;
    fillBackpack(chance.range(60, 68), chance);
    clearAreas(5, chance.range(131, 151));
}

} // namespace

void advanceTo(Stage stage, Random& chance) {
    if (stage == Stage::middle) reachTheMiddle(chance);
    if (stage == Stage::late) reachTheEnd(chance);
}

} // namespace morvane
