/*
 * Draws a monster's figures from ranges that rise with the area and with the tenths of it cleared.
 * The area selects the last band that starts at or below it, and the distance into the band and
 * the tenths then shift each range. Areas below 111 are reckoned in whole numbers, later ones in
 * floats, with a surge near the end.
 */
#include "combat/field/field_figures.h"

#include <algorithm>
#include <array>

namespace morvane {
namespace {

/// The crimson areas go on counting their growth from the band before them, and surge in their second half.
constexpr int lastCountingOrigin = 126;
constexpr int lastAreaWithoutSurge = 140;

/// A whole number from a range that each tenth of progress moves up by its own width.
struct Steps {
    int base, perArea, width;

    // In area 13 with 4 tenths cleared, health starts at 250000 + 200000 * 2 + 20000 * 4 = 730000
    // and ends at 750000. The sum is an int: health in area 110 already comes to about 1.8
    // billion, so much larger steps there would overflow.
    Long draw(Random& random, int areasIn, int tenths) const {
        const int low = base + perArea * areasIn + width * tenths;
        return random.range(low, low + width);
    }
};

/// A float from a range, for figures that outgrow 32 bits.
struct Span {
    float perArea, low, high, perTenth;

    /// `surge` counts the areas past `lastAreaWithoutSurge`, each of which multiplies the growth.
    Long draw(Random& random, int areasIn, int tenths, int surge) const {
        // Areas up to 140 keep their growth. Area 145 has a surge of 5 and so 25 times the growth:
        // its health gains 19 * 1e10 * 25 = 4.75e12 by area, while `low` and `high` stay unscaled,
        // so the spread does not widen.
        const auto grown = [&](float growth) { return surge > 0 ? growth * 5 * f32(surge) : growth; };
        const float byArea = grown(f32(areasIn) * perArea);
        const float byProgress = grown(f32(tenths) * perTenth);
        return truncated(random.range(byArea + low + byProgress, byArea + high + byProgress));
    }
};

template <class Range>
struct Band {
    // A band has no end of its own; it holds until the next row's first area.
    int firstArea;
    Range health, attack, defence, critical, agility; ///< Speed and dodge are both drawn from `agility`.
};

// The figures do not rise throughout: from area 91 the bases repeat the defence, and end above area 111's.
// clang-format off
constexpr auto nearBands = std::to_array<Band<Steps>>({
    {1, {200, 0, 100}, {20, 0, 5}, {0, 0, 3}, {0, 0, 5}, {0, 0, 7}},
    {2, {1000, 0, 400}, {50, 0, 20}, {0, 0, 10}, {0, 0, 5}, {0, 0, 10}},
    {3, {5000, 0, 200}, {250, 0, 20}, {100, 0, 10}, {25, 0, 5}, {25, 0, 10}},
    {4, {6000, 0, 200}, {400, 0, 15}, {200, 0, 10}, {25, 0, 5}, {25, 0, 10}},
    {5, {8000, 0, 200}, {500, 0, 20}, {300, 0, 10}, {50, 0, 5}, {50, 0, 10}},
    {6, {14000, 0, 1000}, {800, 0, 40}, {500, 0, 30}, {150, 0, 15}, {200, 0, 10}},
    {7, {40000, 0, 2000}, {1200, 0, 80}, {800, 0, 20}, {400, 0, 40}, {400, 0, 40}},
    {8, {60000, 0, 4000}, {2000, 0, 100}, {1000, 0, 30}, {800, 0, 60}, {800, 0, 60}},
    {9, {100000, 0, 6000}, {3000, 0, 120}, {1300, 0, 50}, {1400, 0, 60}, {1400, 0, 60}},
    {10, {160000, 0, 9000}, {4200, 0, 180}, {1800, 0, 120}, {2000, 0, 100}, {2000, 0, 100}},
    {11, {250000, 200000, 20000}, {7000, 3000, 300}, {3000, 2000, 200}, {3000, 1500, 150}, {3000, 1500, 150}},
    {16, {1350000, 300000, 30000}, {23000, 5000, 500}, {13000, 4000, 400}, {12000, 3000, 300}, {12000, 3000, 300}},
    {21, {3150000, 600000, 60000}, {48000, 5000, 500}, {32000, 3000, 300}, {26000, 2000, 200}, {26000, 2000, 200}},
    {26, {6750000, 1200000, 120000}, {78000, 10000, 1000}, {49000, 5000, 500}, {37000, 3000, 300}, {37000, 3000, 300}},
    {31, {25000000, 5000000, 500000}, {200000, 20000, 2000}, {70000, 8000, 800}, {70000, 5000, 500}, {70000, 5000, 500}},
    {71, {250000000, 25000000, 2500000}, {1100000, 100000, 10000}, {430000, 40000, 4000}, {295000, 25000, 2500}, {295000, 25000, 2500}},
    {91, {800000000, 50000000, 5000000}, {3300000, 200000, 20000}, {1310000, 80000, 8000}, {1310000, 80000, 8000}, {1310000, 80000, 8000}},
});

// The first row's area is also where drawFieldFigures switches to floats, so the near bands must
// cover everything below it.
constexpr auto farBands = std::to_array<Band<Span>>({
    {111, {1e8f, 1.9e9f, 1.91e9f, 1e7f}, {4e5f, 7.7e6f, 7.78e6f, 4e4f}, {1.6e5f, 3.07e6f, 3.086e6f, 1.6e4f},
          {1e5f, 1.945e6f, 1.955e6f, 1e4f}, {1e5f, 1.945e6f, 1.955e6f, 1e4f}},
    {126, {1e9f, 1.9e10f, 1.91e10f, 1e8f}, {4e6f, 7.7e7f, 7.78e7f, 4e5f}, {3.2e5f, 6.14e6f, 6.172e6f, 3.2e4f},
          {5e5f, 9.725e6f, 9.775e6f, 5e4f}, {5e5f, 9.725e6f, 9.775e6f, 5e4f}},
    {131, {1e10f, 1.9e10f, 1.91e10f, 1e9f}, {2e7f, 7.7e7f, 7.78e7f, 2e6f}, {1.6e6f, 6.14e6f, 6.172e6f, 1.6e5f},
          {2.5e6f, 9.725e6f, 9.775e6f, 2.5e5f}, {2.5e6f, 9.725e6f, 9.775e6f, 2.5e5f}},
});
// clang-format on

template <class Bands>
const auto& bandOf(const Bands& bands, int area) {
    // Searching from the back finds the highest start not above the area: 18 gives the row of 16.
    // The rows must ascend, and the area must not lie below the first, since a search without a
    // match would dereference `rend`.
    return *std::find_if(bands.rbegin(), bands.rend(),
                         [&](const auto& band) { return band.firstArea <= area; });
}

// `place` carries what the band's `draw` takes after the generator: areas in and tenths for Steps,
// and the surge as well for Span.
template <class Range, class... Place>
void drawFrom(const Band<Range>& band, Data::MonsterData& monster, Random& random, Place... place) {
    monster.maxHP = band.health.draw(random, place...);
    monster.HP = monster.maxHP;
    monster.Attack = band.attack.draw(random, place...);
    monster.Def = band.defence.draw(random, place...);
    monster.suDuJiShu = band.agility.draw(random, place...);
    monster.shanBiJiShu = band.agility.draw(random, place...);
    monster.baoJiJiShu = band.critical.draw(random, place...);
}

} // namespace

void drawFieldFigures(Data::MonsterData& monster, Random& random, int area, int tenths) {
    if (area < farBands.front().firstArea) {
        const Band<Steps>& band = bandOf(nearBands, area);
        return drawFrom(band, monster, random, area - band.firstArea, tenths);
    }
    const Band<Span>& band = bandOf(farBands, area);
    // Area 131 opens its own band but counts from 126, so it starts five areas in; the bands of
    // 111 and 126 count from their own start.
    const int countedFrom = std::min(band.firstArea, lastCountingOrigin);
    // Up to area 140 the last argument is zero or negative, which means no surge.
    drawFrom(band, monster, random, area - countedFrom, tenths, area - lastAreaWithoutSurge);
}

} // namespace morvane
