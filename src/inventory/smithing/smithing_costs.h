// What it costs to make, enhance and recast equipment, and the share that dismantling gives back.
#pragma once

#include "rules/items/items.h"
#include "rules/stocks.h"

#include <vector>

namespace morvane {

inline constexpr std::string_view recastRefusal = "装备重铸锤数量不足";

/// Always the same stocks in the same order; one that is not asked for has the count 0.
std::vector<Amount> synthesisCost(Quality quality);
/// Of one attempt on a piece that stands at `level`, 0 to 20. Likewise always the same stocks.
std::vector<Amount> enhancementCost(Long level);

constexpr Amount recastCost(Quality quality) {
    return {Stock::recastHammers, quality == Quality::rare ? 5 : 1};
}

/// Pays the player for a dismantled item. Only equipment is worth anything.
void refund(const Data::WuPinData& item);

} // namespace morvane
