#include "inventory/consuming.h"

#include "platform/text.h"
#include "state/player_manager.h"

#include <algorithm>

namespace morvane {
namespace {

struct Book {
    Consumable item;
    MaskedLong Data::XinFaData::*level;
};

constexpr std::array<Book, 3> books{{
    {Consumable::basicBook, &Data::XinFaData::chuJiXinFaLv},
    {Consumable::advancedBook, &Data::XinFaData::gaoJiXinFaLv},
    {Consumable::masterBook, &Data::XinFaData::daShiJiXinFaLv},
}};

/// An item that gives back one of the day's entries or sweeps.
struct Refill {
    Consumable item;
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

UseOutcome learn(const Book& book) {
    ++(player().xinFa.*book.level);
    return {true, formatted("{0}层数+1", infoOf(book.item).name)};
}

UseOutcome giveBack(const Refill& refill) {
    if (refill.usedToday() <= 0) return {false, "使用失败,已恢复所有次数"};
    --refill.usedToday();
    return {true, std::string(refill.success)};
}

} // namespace

Long earnedPillAllowance() {
    const Long perLevel = player().zhuanSheng.zhuanShengChiDanExt + 1;
    return std::max<Long>(0, (player().playerData.jingJie - lastRealmOfBaseLimit) * perLevel);
}

bool eatPills(const Pill& pill, Data::WuPinData& stack) {
    const Long tier = stack.wuPinDengJie;
    if (tier < 1 || tier > pillTierCount) return false;
    MaskedLong& eaten = player().chiDanData.at(static_cast<std::size_t>(tier - 1)).*pill.eaten;
    const Long room = basePillLimit + player().chiDanExtCnt - eaten;
    if (room <= 0) return false;
    const Long dose = std::min(room, stack.wuPinShuLiang.get());
    eaten += dose;
    stack.wuPinShuLiang -= dose;
    return true;
}

UseOutcome useOne(const ConsumableInfo& item) {
    for (const Book& book : books)
        if (book.item == item.consumable) return learn(book);
    for (const Refill& refill : refills)
        if (refill.item == item.consumable) return giveBack(refill);
    return {false, ""};
}

} // namespace morvane
