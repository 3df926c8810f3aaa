#include "towers/tower_pay.h"

#include "rules/stocks.h"
#include "rules/titles.h"

#include <algorithm>

namespace morvane {
namespace {

/// A floor of the nth band is worth n. The last band has no end.
struct Bands {
    Long floorsEach, count;

    constexpr Long worthOf(Long floor) const { return std::min(floor / floorsEach + 1, count); }
    constexpr Long worthBelow(Long floor) const {
        const Long band = worthOf(floor);
        return band * floor - floorsEach * band * (band - 1) / 2;
    }
};

constexpr Bands desireBands{50, 10};
constexpr Bands endlessBands{300, 5};

} // namespace

DesirePay DesirePay::ofWin(Long nextFloor) {
    return {desireBands.worthOf(nextFloor)};
}

DesirePay DesirePay::ofSweep(Long bestFloor) {
    return {desireBands.worthBelow(bestFloor)};
}

void DesirePay::grant() const {
    Amount{Stock::starStones, starStones()}.grant();
    for (const Stock herb : {Stock::starFlower, Stock::waterVine, Stock::glassGrass})
        Amount{herb, herbs()}.grant();
}

// Unlike a sweep's, this pay never stops rising.
Long fragmentsOfWin(Random& random, Long nextFloor) {
    const int least = 2 * static_cast<int>(nextFloor / endlessBands.floorsEach) + 1;
    return scaled(random.range(least, least + 2), titleEffect(Title::towerAdept));
}

Long fragmentsOfSweep(Long bestFloor) {
    return scaled(endlessBands.worthBelow(bestFloor), titleEffect(Title::towerAdept));
}

} // namespace morvane
