/*
 * Holds the equipment tables of the expedition bosses and looks up an area's drops in them. Areas
 * 1 to 10 use rows that name an assortment of five bundles, and an area may have two such rows.
 * Areas 11 to 130 use bands with one fixed bundle each, and later areas find no row. bossDrops()
 * does no rolling: it returns chances, qualities and views of the bundles, and the caller draws.
 * The views point into these tables, which last as long as the program.
 */
#include "expedition/boss_drops.h"

#include <algorithm>
#include <array>

namespace morvane {
namespace {

using enum EquipmentClass;
using enum Quality;

/// Five bundles, of which a draw picks one. They follow no pattern, and no dagger or robe ever drops.
using Assortment = std::array<Bundle, 5>;

constexpr Assortment onePiece{{
    {sword},
    {spear},
    {bow},
    {staff},
    {armour},
}};
// Each of the five kinds stands in two bundles, so a draw favours none of them.
constexpr Assortment commonPairs{{
    {sword, spear},
    {spear, bow},
    {bow, staff},
    {staff, armour},
    {armour, sword},
}};
// Staff stands in four of these bundles and spear in two, so the kinds are not equally likely
// here.
constexpr Assortment commonThrees{{
    {sword, spear, bow},
    {spear, bow, staff},
    {bow, staff, armour},
    {staff, armour, sword},
    {armour, sword, staff},
}};
// A kind named twice in a bundle means two pieces of it. The last bundle alone has four different
// kinds.
constexpr Assortment commonFours{{
    {sword, spear, spear, bow},
    {spear, bow, staff, staff},
    {bow, staff, armour, armour},
    {staff, armour, sword, sword},
    {armour, sword, staff, spear},
}};
// Each bundle has four kinds, one of them doubled, and leaves out the fifth.
constexpr Assortment commonFives{{
    {sword, spear, spear, staff, bow},
    {spear, bow, staff, staff, sword},
    {bow, staff, sword, armour, armour},
    {staff, bow, armour, sword, sword},
    {armour, sword, staff, staff, spear},
}};
// Spear stands in four of the five bundles, while bow comes just with armour.
constexpr Assortment advancedPairs{{
    {sword, spear},
    {spear, staff},
    {bow, armour},
    {staff, spear},
    {armour, spear},
}};
// Each bundle is the advanced pair of the same row with one more piece.
constexpr Assortment advancedThrees{{
    {sword, spear, spear},
    {spear, staff, armour},
    {bow, armour, sword},
    {staff, spear, armour},
    {armour, spear, sword},
}};
// Each row again adds a piece to the row above it in the threes, here doubling a kind: {spear,
// staff, armour} gains a second staff.
constexpr Assortment advancedFours{{
    {sword, spear, spear, staff},
    {spear, staff, staff, armour},
    {bow, armour, sword, sword},
    {staff, spear, armour, armour},
    {armour, spear, spear, sword},
}};
// Two kinds are doubled and one is single in each bundle. Bow still appears in the third bundle
// alone, so four draws in five bring none.
constexpr Assortment advancedFives{{
    {sword, sword, spear, spear, staff},
    {spear, spear, staff, staff, armour},
    {bow, bow, armour, sword, sword},
    {staff, staff, spear, armour, armour},
    {armour, spear, spear, sword, sword},
}};

// One roll of a first chapter boss. Areas 4 to 7 have two rows, a common and an advanced one,
// which are rolled apart, so both, one or neither may drop where neither is certain.
struct AssortedDrop {
    int area, chance;
    Quality quality;
    // A reference, so the assortment must outlive the row; the tables above are static.
    const Assortment& assortment;
};

/// The first chapter, in the order of the rolls.
constexpr std::array<AssortedDrop, 14> assortedDrops{{
    {1, 20, common, onePiece},
    {2, 40, common, onePiece},
    {3, 60, common, onePiece},
    {4, 80, common, commonPairs},
    {4, 20, advanced, onePiece},
    {5, certain, common, commonThrees},
    {5, 40, advanced, onePiece},
    {6, certain, common, commonFours},
    {6, 60, advanced, onePiece},
    {7, certain, common, commonFives},
    {7, 80, advanced, advancedPairs},
    {8, certain, advanced, advancedThrees},
    {9, certain, advanced, advancedFours},
    {10, certain, advanced, advancedFives},
}};

/// Of the areas after the row before, up to `lastArea`.
struct FixedDrop {
    // Must rise from row to row, because bossDrops() searches this column by bisection. A row
    // covers the areas after the previous row's value: the one ending at 34 serves 31 to 34.
    int lastArea, chance;
    Quality quality;
    Bundle bundle;
};

/// The chances do fall at areas 26, 81 and 101.
constexpr auto fixedDrops = std::to_array<FixedDrop>({
    {11, certain, advanced, {{sword, 1}, {sword, 2}, {spear, 2}, {spear, 1}, {armour, 2}, {staff, 1}}},
    {12, certain, advanced, {{sword, 2}, {bow, 3}, {spear, 1}, {spear, 2}, {armour, 3}, {staff, 1}}},
    {13, certain, advanced, {{sword, 1}, {bow, 2}, {staff, 4}, {spear, 2}, {armour, 1}, {staff, 3}}},
    {14, certain, advanced, {{sword, 1}, {bow, 3}, {staff, 2}, {spear, 1}, {armour, 4}, {armour, 3}}},
    {15, certain, advanced, {{sword, 1}, {bow, 2}, {staff, 5}, {spear, 4}, {sword, 2}, {armour, 1}}},
    {16, certain, advanced, {{sword, 2}, {bow, 4}, {staff, 6}, {spear, 4}, {sword, 3}, {armour, 1}}},
    {17, certain, advanced, {{sword, 1}, {bow, 3}, {staff, 4}, {sword, 3}, {sword, 5}, {armour, 6}}},
    {18, certain, advanced, {{sword, 2}, {bow, 4}, {staff, 3}, {sword, 1}, {sword, 6}, {armour, 3}}},
    {19, certain, advanced, {{sword, 2}, {bow, 4}, {staff, 3}, {armour, 3}, {sword, 6}, {armour, 7}}},
    {20, certain, advanced, {{sword, 3}, {bow, 4}, {staff, 5}, {armour, 2}, {sword, 7}, {armour, 7}}},
    {21, 5, rare, {{sword, 0}}},
    {22, 10, rare, {{spear, 0}}},
    {23, 15, rare, {{bow, 0}}},
    {24, 20, rare, {{staff, 0}}},
    {25, 25, rare, {{armour, 0}}},
    {26, 10, rare, {{armour, 0}, {sword, 0}}},
    {27, 15, rare, {{bow, 0}, {sword, 0}}},
    {28, 20, rare, {{bow, 0}, {staff, 0}}},
    {29, 25, rare, {{bow, 0}, {armour, 0}}},
    {30, 30, rare, {{spear, 0}, {staff, 0}}},
    {34, 35, rare, {{spear, 1}, {staff, 2}}},
    {38, 40, rare, {{armour, 2}, {staff, 3}}},
    {42, 45, rare, {{spear, 1}, {sword, 3}}},
    {46, 50, rare, {{sword, 2}, {bow, 4}}},
    {50, 55, rare, {{bow, 3}, {bow, 4}}},
    {54, 60, rare, {{staff, 3}, {bow, 5}}},
    {58, 65, rare, {{sword, 2}, {armour, 6}}},
    {62, 70, rare, {{spear, 5}, {bow, 6}}},
    {66, 75, rare, {{armour, 4}, {bow, 7}}},
    {70, 80, rare, {{sword, 5}, {spear, 7}}},
    {75, 85, rare, {{sword, 6}, {spear, 7}}},
    {80, 90, rare, {{staff, 7}, {spear, 7}}},
    {85, 40, rare, {{staff, 8}, {armour, 7}}},
    {90, 45, rare, {{bow, 8}, {armour, 8}}},
    {95, 50, rare, {{bow, 8}, {armour, 7}}},
    {100, 55, rare, {{spear, 8}, {sword, 7}}},
    {105, 45, rare, {{spear, 8}, {sword, 8}}},
    {110, 50, rare, {{spear, 8}, {bow, 9}}},
    {115, 55, rare, {{spear, 9}, {staff, 9}}},
    {120, 60, rare, {{sword, 9}, {staff, 8}}},
    {125, 60, rare, {{armour, 9}, {staff, 10}}},
    {130, 70, rare, {{armour, 10}, {spear, 9}}},
});

} // namespace

std::vector<BossDrop> bossDrops(int area) {
    std::vector<BossDrop> drops;
    // Goes through all the rows without stopping at the first match, since an area may have two.
    // Their order in the table becomes the order of the rolls.
    for (const AssortedDrop& drop : assortedDrops)
        if (drop.area == area) drops.push_back({drop.chance, drop.quality, drop.assortment});
    // Finds the first band that ends at or after the area: 33 gives the row of 34, with a chance
    // of 35. From 131 on it gives the end, which must not be read.
    const auto* fixed = std::ranges::lower_bound(fixedDrops, area, {}, &FixedDrop::lastArea);
    // Areas 1 to 10 also find a band here, the one ending at 11, so the test for an empty list is
    // what keeps its bundle from them. The fixed bundle is passed as a span of one, and the caller
    // then has nothing to pick.
    if (drops.empty() && fixed != fixedDrops.end())
        drops.push_back({fixed->chance, fixed->quality, {&fixed->bundle, 1}});
    return drops;
}

} // namespace morvane
