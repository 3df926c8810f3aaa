// How feed turns into a pet's levels, and back into feed when the pet is released.
#pragma once

#include "rules/stocks.h"
#include "state/records.h"

#include <array>

namespace morvane {

struct PetFeed {
    Stock stock;
    Long experience;
};

/// In the order in which they are used.
inline constexpr std::array<PetFeed, 2> petFeeds{{{Stock::advancedFeed, 1000}, {Stock::normalFeed, 200}}};

/// The experience that leads from a level to the next.
Long upLvExp(Long level);
/// Spends the pet's experience on as many levels as it buys. There is no cap.
void levelUp(Data::ChongWuData& pet);
/// Normal feed worth about half of all that the pet has eaten.
Amount releaseRefund(const Data::ChongWuData& pet);

} // namespace morvane
