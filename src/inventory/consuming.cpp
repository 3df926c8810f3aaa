/*
 * Applies pills, books, passes and the potion to the player's record. Pills are counted by kind
 * and tier against a limit built from a base and a stored allowance. The other items go through
 * useOne, which looks them up first among the mind method books and then among the refills. Of the
 * stacks, only eatPills lowers one itself.
 */
#include "inventory/consuming.h"

#include "attributes/bonuses.h"
#include "platform/text.h"
#include "rules/tables.h"
#include "state/player_manager.h"

#include <algorithm>

namespace morvane {
namespace {

/// An item that gives back one of the day's entries or sweeps.
struct Refill {
    Consumable item;
    // A function rather than a pointer, so the constant table can name a counter that is reached
    // through player() at the time of the call.
    MaskedInt& (*usedToday)();
    std::string_view success;
};

constexpr std::array<Refill, 3> refills{{
    {Consumable::normalPass, []() -> MaskedInt& { return player().worldData.teShuFuBen3Cnt; },
     "藏宝之地(普通)探索次数恢复1次"},
    {Consumable::hardPass, []() -> MaskedInt& { return player().worldData.teShuFuBen4Cnt; },
     "藏宝之地(困难)探索次数恢复1次"},
    {Consumable::sweepPotion, []() -> MaskedInt& { return player().saoDangCnt; },
     "<color=green>扫荡次数恢复1点</color>"},
}};

UseOutcome learn(const MindMethodBonus& method) {
    ++(player().xinFa.*method.level);
    return {true, formatted("{0}层数+1", infoOf(method.book).name)};
}

constexpr std::string_view nothingToGiveBack = "使用失败,已恢复所有次数";

// The counter holds uses spent, so giving one back lowers it. At zero nothing is spent and the use
// is refused, which keeps the counter from going negative.
UseOutcome giveBack(const Refill& refill) {
    if (refill.usedToday() <= 0) return {false, std::string(nothingToGiveBack)};
    --refill.usedToday();
    return {true, std::string(refill.success)};
}

} // namespace

Long earnedPillAllowance() {
    const Long perLevel = player().zhuanSheng.zhuanShengChiDanExt + 1;
    // At realm 35 with zhuanShengChiDanExt at 2, this gives (35 - 30) * 3 = 15. Below realm 30 the
    // product would be negative, hence the floor of 0.
    return std::max<Long>(0, (player().playerData.jingJie - lastRealmOfBaseLimit) * perLevel);
}

Long pillLimit() {
    return basePillLimit + player().chiDanExtCnt;
}

MaskedLong* pillsEaten(const Data::WuPinData& stack) {
    const Pill* pill = findPill(stack);
    const Long tier = stack.wuPinDengJie;
    // The tier counts from 1 and picks the record in chiDanData, so one outside the range must be
    // turned away before nth.
    if (!pill || tier < 1 || tier > pillTierCount) return nullptr;
    return &(nth(player().chiDanData, tier).*pill->eaten);
}

bool eatPills(Data::WuPinData& stack) {
    MaskedLong* eaten = pillsEaten(stack);
    if (!eaten || *eaten >= pillLimit()) return false;
    // With a limit of 50, 45 eaten and 12 in the stack, the dose is 5 and 7 pills remain.
    const Long dose = std::min(pillLimit() - *eaten, stack.wuPinShuLiang.get());
    *eaten += dose;
    stack.wuPinShuLiang -= dose;
    return true;
}

std::string_view useRefusal(const ConsumableInfo& item) {
    const Refill* refill = findBy(refills, &Refill::item, item.consumable);
    return refill && refill->usedToday() <= 0 ? nothingToGiveBack : "";
}

UseOutcome useOne(const ConsumableInfo& item) {
    if (const auto* method = findBy(mindMethodBonuses, &MindMethodBonus::book, item.consumable))
        return learn(*method);
    if (const Refill* refill = findBy(refills, &Refill::item, item.consumable)) return giveBack(*refill);
    // Reached by an item in neither table: it is reported as unused, with an empty message.
    return {false, ""};
}

} // namespace morvane
