// The price of a step along an element path or in a spell. Both are paid in the same four currencies.
#pragma once

#include "rules/stocks.h"

#include <array>

namespace morvane {

using StudyPrice = std::array<Amount, 4>;

constexpr StudyPrice studyPrice(Long starStones, Long starCrystals, Long soulFragments, Long soulStones) {
    return {{{Stock::starStones, starStones},
             {Stock::starCrystals, starCrystals},
             {Stock::soulFragments, soulFragments},
             {Stock::soulStones, soulStones}}};
}

/// A step that is not on offer shows as the same huge need in every currency.
constexpr StudyPrice prohibitivePrice(Long need) {
    return studyPrice(need, need, need, need);
}

} // namespace morvane
