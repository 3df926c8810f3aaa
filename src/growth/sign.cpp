/*
 * Runs a sign-in calendar of 30 days that counts sign-ins, not dates, so a missed day only delays
 * the next gift. initSign copies the count and the last date from the player's record, and the
 * view and the click are judged by these copies; it has to run before OnSignClick. A sign-in
 * updates copy and record together, redraws, then grants the gifts and saves.
 */
#include "growth/sign.h"

#include "platform/text.h"
#include "rules/items/containers.h"
#include "rules/items/reward.h"
#include "rules/stocks.h"
#include "rules/tables.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

namespace morvane {
namespace {

constexpr int cycleDays = 30;
constexpr std::size_t freeSlotsNeeded = 10;
constexpr std::string_view noRoomRefusal = "请将背包栏至少留有10个格子";

constexpr Consumable dailyBook = Consumable::basicBook;
// Granted on all 30 days. An extra gift comes on top, so day 7 brings the basic book and the
// advanced one.
constexpr Reward dailyGift{{{Stock::starStones, 50000}, {Stock::daoStones, 50}}, Stacks{dailyBook}};

// `times` repeats the whole grant: day 1 grants its bow twice, in two separate grants.
struct ExtraGift {
    int day;
    Reward gift;
    int times = 1;
};

constexpr Reward weeklyBook{.items = Stacks{Consumable::advancedBook}};
constexpr std::array<ExtraGift, 5> extraGifts{{
    {1, {.items = Piece{EquipmentClass::bow, Quality::common}}, 2},
    {7, weeklyBook},
    {14, weeklyBook},
    {21, weeklyBook},
    {30, {.items = Stacks{Consumable::masterBook}}},
}};

// Null on a day with the daily gift alone, such as day 8.
const ExtraGift* extraGiftOf(int day) {
    return findBy(extraGifts, &ExtraGift::day, day);
}

Row giftRow(std::string_view name, Long count, std::string sprite) {
    return {.title = std::string(name), .detail = formatted("×{0}", count), .sprite = std::move(sprite)};
}

// A day with an extra gift shows only that gift, with its repeats as the count; the daily one is
// listed apart by dailyGiftRows.
Row dayRow(int day, bool signedIn) {
    const ExtraGift* extra = extraGiftOf(day);
    return {.title = formatted("第{0}天", day),
            .detail = extra ? formatted("×{0}", extra->times) : "",
            .note = signedIn ? "<color=#00FF00>√</color>" : "",
            .sprite = (extra ? extra->gift : dailyGift).sprite(),
            .style = extra ? "extra" : "",
            .marked = signedIn};
}

std::vector<Row> dailyGiftRows() {
    std::vector<Row> rows = rowsOf(dailyGift.amounts, [](const Amount& money) {
        return giftRow(nameOf(money.stock), money.count, spriteOf(money.stock));
    });
    rows.push_back(giftRow(infoOf(dailyBook).name, 1, spriteOf(dailyBook)));
    return rows;
}

} // namespace

void Sign::expose(Exposer& ui) {
    ui.view("page", page);
    ui.widget("signBt", signBt);
    ui.widget("signRefused", signRefused_);
    ui.widget("dayText", dayText);
    ui.widget("dailyGift", dailyGift_);
    ui.handler("initSign", [this] { initSign(); });
    ui.handler("OnSignClick", [this] { OnSignClick(); });
}

void Sign::initSign() {
    today = Component::today();
    // The count turns back when the panel is opened, not at the sign-in, so the view right after
    // day 30 still shows 30 ticks.
    if (player().qianDaoCnt >= cycleDays) player().qianDaoCnt = 0;
    signNum = player().qianDaoCnt;
    signData = player().qianDaoRefreshTime;
    dailyGift_.set(dailyGiftRows());
    RefreshView();
    page.show();
}

void Sign::OnSignClick() {
    // Room is tested before anything is recorded, so a refusal does not use up the day.
    if (!backpackHasRoomFor(freeSlotsNeeded)) return Float(noRoomRefusal);
    if (!isLaterDay(signData, today)) return Float("今日已经签到过了");
    // Count and date change before the redraw, which reads them to tick the row and switch the
    // button off.
    player().qianDaoCnt = ++signNum;
    player().qianDaoRefreshTime = signData = today;
    RefreshView();
    UserGift(signNum);
}

void Sign::RefreshView() {
    const bool signedToday = !isLaterDay(signData, today);
    signBt.setInteractable(!signedToday);
    signBt.set(signedToday ? "今日已签到" : "签到");
    // The lack of room is shown only while a sign-in is still open today.
    signRefused_.show(!signedToday && !backpackHasRoomFor(freeSlotsNeeded) ? noRoomRefusal : "");
    std::vector<Row> rows;
    for (int day = 1; day <= cycleDays; ++day) rows.push_back(dayRow(day, day <= signNum));
    dayText.set(std::move(rows));
}

void Sign::UserGift(int curSign) {
    dailyGift.grant();
    if (const ExtraGift* extra = extraGiftOf(curSign))
        for (int i = 0; i < extra->times; ++i) extra->gift.grant();
    Float(formatted("第{0}天签到成功", curSign));
    // One save at the end holds the gifts together with the new count and date.
    saveGame();
}

} // namespace morvane
