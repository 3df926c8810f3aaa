/*
 * Turns offers and the live record into list rows. Each reward passes through the same steps, from
 * its look and price text to a row, and then the flags for payment and limit are set apart from
 * each other, so a sold-out row can still be enabled. The rows are a snapshot and have to be built
 * again after a purchase.
 */
#include "online/shop/shop_rows.h"

#include "platform/text.h"
#include "state/player_manager.h"

#include <algorithm>

namespace morvane {
namespace {

// The screens' own gold and red.
constexpr std::string_view quantityColour = "#E6C06A";
constexpr std::string_view lackingColour = "#F0707C";

struct Look {
    std::string name, quantity;
    std::string_view quality{};
};

// Items take precedence, and amounts are looked at only when the reward holds neither pills nor
// stacks.
Look lookOf(const Reward& goods) {
    if (const auto* pills = std::get_if<PillSet>(&goods.items))
        return {formatted("{0}阶丹药", pills->tier),
                formatted("{0}种各{1}颗", pills->kinds.size(), pills->count)};
    if (const auto* stacks = std::get_if<Stacks>(&goods.items)) {
        const ConsumableInfo& item = infoOf(stacks->kind);
        return {std::string(item.name), formatted("×{0}", stacks->count), item.quality};
    }
    // Needs at least one amount, since the first is read unchecked. Further amounts would not show
    // in the row.
    const Amount& amount = *goods.amounts.begin();
    return {std::string(nameOf(amount.stock)), formatted("×{0}", amount.count)};
}

std::string costText(std::string_view name, const Amount& cost, bool affordable) {
    const std::string text = formatted("{0}×{1}", name, cost.count);
    return affordable ? text : coloured(text, lackingColour);
}

/// Where a price asks for ad cards, only the day's pool pays it, and the price says so: the count at the
/// top of the shop is of both pools.
std::string_view priceName(Stock stock) {
    return stock == Stock::adCards ? "今日广告卡" : nameOf(stock);
}

/// Two costs to a line.
std::string priceText(const Amounts& price) {
    std::string text;
    for (int written = 0; const Amount& cost : price) {
        // The separator depends on how many costs are already written: none before the first, a
        // space before the second, a line break before the third, a space before the fourth. Four
        // costs so make two lines of two.
        if (written > 0) text += written % 2 == 0 ? "\n" : " ";
        // Each cost is coloured by itself, so the player sees which one is lacking.
        text += costText(priceName(cost.stock), cost, cost.affordable());
        ++written;
    }
    return text;
}

// The slot travels in the row as its argument, to tell the goods apart when one is bought. Whether
// the row is enabled or marked is left to the caller.
Row goodsRow(int slot, const Reward& goods, std::string price) {
    const Look look = lookOf(goods);
    return {.title = formatted("{0} {1}", look.name, coloured(look.quantity, quantityColour)),
            .detail = std::move(price),
            .sprite = goods.sprite(),
            .style = std::string(look.quality),
            .argument = slot};
}

void noteLimit(Row& row, int bought, int most) {
    // With 1 of 3 bought, 2 are left. The floor of 0 keeps a count above the limit from showing a
    // negative number.
    row.note = formatted("今日剩{0}次", std::max(most - bought, 0));
    row.marked = bought >= most;
}

} // namespace

std::string goodsName(const Reward& goods) {
    return lookOf(goods).name;
}

std::vector<Row> offerRows(std::span<const Offer> offers, int firstSlot) {
    std::vector<Row> rows;
    for (int slot = firstSlot; const Offer& offer : offers) {
        // The reference holds only until the next row is added, which may move them all, so it is
        // used within this one pass.
        Row& row = rows.emplace_back(goodsRow(slot++, offer.goods, priceText(offer.price)));
        row.enabled = affordable(offer.price);
        // An offer without a counter gets no note and is never marked here.
        if (offer.limit.bought) noteLimit(row, player().shangDian.*offer.limit.bought, offer.limit.most);
    }
    return rows;
}

std::vector<Row> adCardRows() {
    const Data::ShangDian& today = player().shangDian;
    // One pool has to cover a price alone, so the larger decides and not the sum: with 6 and 5
    // cards a price of 8 is out of reach.
    const Long largerPool = std::max<Long>(held(Stock::adCards), held(Stock::keptAdCards));
    std::vector<Row> rows;
    for (std::size_t slot = 0; slot < shop_goods::forCards.size(); ++slot) {
        // Either pool may pay this, so the price uses the plain name of the cards and not the one
        // for the day's pool.
        const Amount cost{Stock::adCards, today.huaFei[slot]};
        const bool covered = largerPool >= cost.count;
        Row& row = rows.emplace_back(goodsRow(static_cast<int>(slot), shop_goods::forCards[slot],
                                              costText(nameOf(cost.stock), cost, covered)));
        row.enabled = covered;
        noteLimit(row, today.gouMai[slot], today.shangXian[slot]);
    }
    // The passes follow as the seventh and eighth rows but carry the slots 10 and 11, so a row's
    // place in this list is not its slot.
    for (Row& pass : offerRows(shop_goods::passes, shop_goods::firstPassSlot))
        rows.push_back(std::move(pass));
    return rows;
}

} // namespace morvane
