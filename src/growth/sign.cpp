#include "growth/sign.h"

#include "platform/text.h"
#include "rules/capacities.h"
#include "rules/stocks.h"
#include "rules/wu_pin_ku.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr int cycleDays = 30;
constexpr std::size_t freeSlotsNeeded = 10;
constexpr std::array<Amount, 2> dailyMoney{{{Stock::starStones, 50000}, {Stock::daoStones, 50}}};

struct ItemGift {
    Data::WuPinData (WuPinKu::*make)() const;
    std::string_view sprite;
    int count = 1;
};

constexpr ItemGift dailyBook{&WuPinKu::chuJiXinFaShu, "心法书/初级心法书"};
constexpr ItemGift weeklyBook{&WuPinKu::gaoJiXinFaShu, "心法书/高级心法书"};

struct ExtraGift {
    int day;
    ItemGift gift;
};

constexpr std::array<ExtraGift, 5> extraGifts{{{1, {&WuPinKu::lanGong, "装备/灵木弓", 2}},
                                               {7, weeklyBook},
                                               {14, weeklyBook},
                                               {21, weeklyBook},
                                               {30, {&WuPinKu::daShiJiXinFaShu, "心法书/大师级心法书"}}}};

const ItemGift* extraGiftOf(int day) {
    const auto found = std::ranges::find(extraGifts, day, &ExtraGift::day);
    return found == extraGifts.end() ? nullptr : &found->gift;
}

// Each item takes a slot of its own, even when the backpack holds a stack of its kind.
void give(const ItemGift& gift) {
    for (int i = 0; i < gift.count; ++i) player().beiBaoLan.push_back((WuPinKu::single->*gift.make)());
}

Row dayRow(int day, bool signedIn) {
    const ItemGift* extra = extraGiftOf(day);
    return {.title = formatted("第{0}天", day),
            .detail = extra ? formatted("×{0}", extra->count) : "",
            .note = signedIn ? "<color=#00FF00>√</color>" : "",
            .sprite = std::string((extra ? *extra : dailyBook).sprite),
            .style = extra ? "extra" : "",
            .marked = signedIn};
}

std::vector<Row> dailyGiftRows() {
    std::vector<Row> rows;
    rows.reserve(dailyMoney.size() + 1);
    for (const Amount& money : dailyMoney)
        rows.push_back({.title = std::string(nameOf(money.stock)),
                        .detail = formatted("×{0}", money.count),
                        .sprite = spriteOf(money.stock)});
    rows.push_back({.title = std::string(infoOf(Consumable::basicBook).name),
                    .detail = formatted("×{0}", dailyBook.count),
                    .sprite = std::string(dailyBook.sprite)});
    return rows;
}

} // namespace

void Sign::expose(Exposer& ui) {
    ui.view("page", page);
    ui.widget("signBt", signBt);
    ui.widget("dayText", dayText);
    ui.widget("dailyGift", dailyGift_);
    ui.handler("initSign", [this] { initSign(); });
    ui.handler("OnSignClick", [this] { OnSignClick(); });
}

void Sign::initSign() {
    today = now();
    if (player().qianDaoCnt >= cycleDays) player().qianDaoCnt = 0;
    signNum = player().qianDaoCnt;
    signData = player().qianDaoRefreshTime;
    dailyGift_.set(dailyGiftRows());
    RefreshView();
    page.show();
}

void Sign::OnSignClick() {
    if (player().beiBaoLan.size() + freeSlotsNeeded > backpackCapacity)
        return Float("请将背包栏至少留有10个格子");
    if (IsOneDay(signData, today)) return Float("今日已经签到过了");
    player().qianDaoCnt = ++signNum;
    player().qianDaoRefreshTime = signData = today;
    RefreshView();
    UserGift(signNum);
}

void Sign::RefreshView() {
    const bool signedToday = IsOneDay(signData, today);
    signBt.setInteractable(!signedToday);
    signBt.set(signedToday ? "今日已签到" : "签到");
    std::vector<Row> rows;
    for (int day = 1; day <= cycleDays; ++day) rows.push_back(dayRow(day, day <= signNum));
    dayText.set(std::move(rows));
}

void Sign::UserGift(int curSign) {
    grant(dailyMoney);
    give(dailyBook);
    if (const ItemGift* extra = extraGiftOf(curSign)) give(*extra);
    Float(formatted("第{0}天签到成功", curSign));
    saveGame();
}

} // namespace morvane
