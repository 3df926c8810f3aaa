/*
 * Runs the three tabs of the shop panel. Opening a tab draws its labels and rows from the live
 * record, so a purchase that succeeds ends by opening its tab again, while a refused one shows its
 * reason and leaves the tab as it was. A tap brings a slot number, which is looked up in the goods
 * tables. Every trade keeps one order: limit, payment, then goods and count.
 */
#include "online/shop/shop.h"

#include "online/shop/shop_rows.h"
#include "platform/text.h"
#include "rules/daily.h"
#include "rules/items/containers.h"
#include "rules/tables.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

namespace morvane {
namespace {

// The number is written out here while the checks count allPills, so the two have to be changed
// together.
constexpr std::string_view noRoomRefusal = "需预留背包8个格子";
constexpr std::string_view fullPetBagRefusal = "宠物背包栏已满";

} // namespace

void Shop::expose(Exposer& ui) {
    ui.view("shopGo", shopGo);
    ui.widget("guangGaoShopGo", guangGaoShopGo);
    ui.widget("duiHuanShopGo", duiHuanShopGo);
    ui.widget("chongWuShopGo", chongWuShopGo);
    ui.widget("guangGaoShopBt", guangGaoShopBt);
    ui.widget("duiHuanShopBt", duiHuanShopBt);
    ui.widget("chongWuShopBt", chongWuShopBt);
    ui.widget("adCardGoods", adCardGoods_);
    ui.widget("exchangeGoods", exchangeGoods_);
    ui.widget("petGoods", petGoods_);
    ui.widget("guangGaoKaShuText", guangGaoKaShuText);
    ui.widget("dayCardsText", dayCardsText_);
    ui.widget("zhenHunShiSuiPianText", zhenHunShiSuiPianText);
    ui.widget("wuJinSuiPianText", wuJinSuiPianText);
    ui.widget("zhenHunShiText", zhenHunShiText);
    ui.widget("moWuZhiXueText", moWuZhiXueText);
    ui.widget("jingJiGuoShiText", jingJiGuoShiText);
    ui.widget("shengQuanZhiShuiText", shengQuanZhiShuiText);
    ui.handler("openGuangGaoShop", [this] { openGuangGaoShop(); });
    ui.handler("openDuiHuanShop", [this] { openDuiHuanShop(); });
    ui.handler("openChongWuShop", [this] { openChongWuShop(); });
    ui.widget("adCardGoodsRefused", adCardGoodsRefused_);
    ui.widget("eggRefused", eggRefused_);
    ui.handler("gouMaiForGuangGaoKa", [this](int x) { gouMaiForGuangGaoKa(x); });
    ui.handler("gouMaiForDuiHuan", [this](int x) { gouMaiForDuiHuan(x); });
    ui.handler("gouMaiForChongWu", [this](int x) { gouMaiForChongWu(x); });
}

void Shop::openGuangGaoShop() {
    // Replaces the whole daily record, so counts, prices and limits go back to their defaults
    // together. It has to come before the rows are built, which read that record.
    if (beginsNewDay(player().shopRefreshTime, today())) player().shangDian = {};
    showTab(guangGaoShopGo);
    guangGaoKaShuText.set(formatted("广告卡数量：{0}", adCardsHeld()));
    dayCardsText_.set(formatted("其中今日所得{0}张，每日清零", held(Stock::adCards)));
    std::vector<Row> goods = adCardRows();
    const bool room = backpackHasRoomFor(allPills.size());
    // Closes every row, including those that the player could pay for.
    if (!room)
        for (Row& row : goods) row.enabled = false;
    adCardGoodsRefused_.show(room ? "" : noRoomRefusal);
    adCardGoods_.set(std::move(goods));
}

void Shop::openDuiHuanShop() {
    showTab(duiHuanShopGo);
    zhenHunShiSuiPianText.set(holdingText(Stock::soulFragments));
    wuJinSuiPianText.set(holdingText(Stock::endlessFragments));
    zhenHunShiText.set(holdingText(Stock::soulStones));
    exchangeGoods_.set(offerRows(shop_goods::exchanges));
}

void Shop::openChongWuShop() {
    showTab(chongWuShopGo);
    moWuZhiXueText.set(holdingText(Stock::monsterBlood));
    jingJiGuoShiText.set(holdingText(Stock::thornFruit));
    shengQuanZhiShuiText.set(holdingText(Stock::holyWater));
    std::vector<Row> goods = offerRows(shop_goods::forPets);
    const bool bagFull = player().chongWu.beiBaoLan.size() >= petBagCapacity;
    // Only the egg needs the pet bag, so the other rows keep the state that their prices gave
    // them. The rows are numbered from 0, which lets the slot serve as the index.
    if (bagFull) goods.at(shop_goods::eggSlot).enabled = false;
    eggRefused_.show(bagFull ? fullPetBagRefusal : "");
    petGoods_.set(std::move(goods));
}

// Room for the largest set of pills is asked for all goods, even those that take none.
void Shop::gouMaiForGuangGaoKa(int x) {
    if (!backpackHasRoomFor(allPills.size())) return Float(noRoomRefusal);
    // The reason for a refusal has been shown by then; a slot that sells nothing ends here without
    // a word.
    if (!buyAdCardSlot(x)) return;
    Float("购买成功");
    openGuangGaoShop();
    saveGame();
}

void Shop::gouMaiForDuiHuan(int x) {
    const Offer* offer = entryAt(shop_goods::exchanges, x);
    // A slot without an offer merely redraws the tab. A refused exchange does not, since nothing
    // has changed.
    if (!offer || exchange(*offer)) openDuiHuanShop();
}

void Shop::gouMaiForChongWu(int x) {
    // Checked before any payment, because granting an egg adds it to the bag without looking at
    // the capacity.
    if (x == shop_goods::eggSlot && player().chongWu.beiBaoLan.size() >= petBagCapacity)
        return Float(fullPetBagRefusal);
    const Offer* offer = entryAt(shop_goods::forPets, x);
    if (!offer || exchange(*offer)) openChongWuShop();
}

// Pages are told apart by address, so `page` has to be one of the three members; a copy would hide
// them all. The open tab's button is disabled and the other two are enabled.
void Shop::showTab(const Node& page) {
    for (const auto& [go, button] : {std::pair{&guangGaoShopGo, &guangGaoShopBt},
                                     {&duiHuanShopGo, &duiHuanShopBt},
                                     {&chongWuShopGo, &chongWuShopBt}}) {
        go->setVisible(go == &page);
        button->setInteractable(go != &page);
    }
}

bool Shop::buyAdCardSlot(int slot) {
    // Passes are tried first, counted from their own first slot: slot 11 gives index 1, the second
    // pass, while slot 3 gives -7, finds none and falls through to the card goods. Widening to
    // Long keeps the subtraction from overflowing for any int.
    if (const Offer* pass = entryAt(shop_goods::passes, Long{slot} - shop_goods::firstPassSlot))
        return trade(*pass);
    return entryAt(shop_goods::forCards, slot) && buyWithEitherPool(static_cast<std::size_t>(slot));
}

// The two pools are shown as one sum, but one of them has to cover the whole price.
bool Shop::buyWithEitherPool(std::size_t slot) {
    // A reference, so that the count raised below lands in the player's record.
    Data::ShangDian& today = player().shangDian;
    if (today.gouMai[slot] >= today.shangXian[slot]) return refuse("已达到购买上限");
    const Long price = today.huaFei[slot];
    // The day's cards are tried before the kept ones. With 3 and 2 cards and a price of 4 both
    // attempts fail, although the tab shows 5. The second attempt relies on a failed first one
    // having taken nothing.
    if (!tryPay(Amounts{{Stock::adCards, price}}) && !tryPay(Amounts{{Stock::keptAdCards, price}}))
        return refuse(shop_goods::tooFewCards);
    ++today.gouMai[slot];
    shop_goods::forCards[slot].grant();
    return true;
}

bool Shop::trade(const Offer& offer) {
    // Points into the live record, or is null for goods without a limit. With a limit of 3, a
    // count of 2 still passes and becomes 3, and the next attempt is refused.
    MaskedInt* bought = offer.limit.bought ? &(player().shangDian.*offer.limit.bought) : nullptr;
    if (bought && *bought >= offer.limit.most) return refuse("今日购买已达上限");
    // Comes after the limit, so that a sold-out offer costs nothing, and before the goods, so that
    // nothing is given unpaid.
    if (!tryPay(offer.price)) return refuse(offer.refusal);
    offer.goods.grant();
    if (bought) ++*bought;
    return true;
}

bool Shop::exchange(const Offer& offer) {
    // trade() has already shown the reason, so no second message follows.
    if (!trade(offer)) return false;
    Float(formatted("兑换{0}成功", goodsName(offer.goods)));
    return true;
}

// Gives false so that a caller can show the reason and return in one statement.
bool Shop::refuse(std::string_view reason) const {
    Float(reason);
    return false;
}

} // namespace morvane
