// The shops' goods as the rows of a list: the title names the goods, the detail is the price, the note is
// what is left of a daily limit, and the argument is the slot. A row is enabled when the player can pay,
// and marked when it is sold out.
#pragma once

#include "online/shop/shop_goods.h"
#include "platform/widgets.h"

namespace morvane {

/// The name of the one thing that a shop's reward holds.
std::string goodsName(const Reward& goods);

std::vector<Row> offerRows(std::span<const Offer> offers, int firstSlot = 0);
std::vector<Row> adCardRows();

} // namespace morvane
