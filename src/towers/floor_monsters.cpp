/*
 * Makes a tower's guard from bands of floors, within which each figure is a straight line of the
 * floor number. The two public functions differ only in the garrison that they pass to
 * makeMonster. It draws the words, finds the floor's band, and fills in the realm and the figures.
 */
#include "towers/floor_monsters.h"

#include "combat/monster_figures.h"

#include <algorithm>
#include <array>
#include <span>

namespace morvane {
namespace {

using Words = std::array<std::string_view, 8>;

constexpr Words monsterName{"蝙蝠守卫", "冰霜骷髅",     "腐化兽人战士", "腐化石像鬼",
                            "火焰骷髅", "魔化武装骷髅", "魔化史莱姆",   "沼泽魔君"};

/// A figure that grows with the floor.
struct Slope {
    Long perFloor, offset;

    constexpr Long at(Long floor) const { return perFloor * floor + offset; }
};

// A band holds from its first floor to just before the next band's, and the last one has no upper
// end. A table must list its bands by rising first floor, because bandOf searches it by halving.
struct Band {
    Long firstFloor;
    Slope health, attack, defence;
    Slope bases;
    Long extraCritical = 0; ///< By how much the critical base is above the other two.

    // extraCritical is not part of the result, since MonsterFigures has a single value for the
    // bases. makeMonster adds it afterwards.
    MonsterFigures at(Long floor) const {
        return {health.at(floor), attack.at(floor), defence.at(floor), bases.at(floor)};
    }
};

// clang-format off
constexpr auto desireBands = std::to_array<Band>({
    {  0, {  50,  1500}, { 50, 500}, { 20, 200}, {  5, 150}},
    { 50, { 200,  6000}, { 70, 800}, { 25, 500}, { 17, 100}},
    {150, { 300, -5000}, { 80, 500}, { 30, 500}, { 25, 100}},
    {250, { 400, -5000}, {100, 500}, { 40, 500}, { 35, 100}},
    {350, { 500, -5000}, {120, 500}, { 50, 500}, { 45, 100}},
    {450, { 600, -5000}, {140, 500}, { 60, 500}, { 55, 100}},
    {550, {1300, -5000}, {180, 500}, { 80, 500}, { 85, 100}},
    {650, {8000, -5000}, {600, 500}, {120, 500}, {125, 100}},
});

// A negative offset makes up for a steeper slope. Health is 100 * 300 = 30,000 on floor 300 and
// 150 * 301 - 14,850 = 30,300 on floor 301, so the last two bands join without a jump.
constexpr auto endlessBands = std::to_array<Band>({
    {  0, { 50,   3000}, { 5,  300}, {2,   20}, {2,   30}, 10},
    {201, {100,      0}, {10, -690}, {5, -500}, {5, -500}},
    {301, {150, -14850}, {10, -690}, {5, -500}, {5, -500}},
});
// clang-format on

struct Garrison {
    // The span does not own its bands; it points into one of the constant tables above.
    std::span<const Band> bands;
    Long floorsPerTenRealms;
    Words monsterQianZhui; ///< Name prefixes. Both towers have the same ones, each in its own order.
};

constexpr Garrison desireGarrison{
    desireBands, 50, {"凶狠的", "脆弱的", "普通的", "恶毒的", "懦弱的", "狂暴的", "神秘的", "强大的"}};
constexpr Garrison endlessGarrison{
    endlessBands, 100, {"凶狠的", "恶毒的", "狂暴的", "神秘的", "强大的", "脆弱的", "懦弱的", "普通的"}};

std::string_view drawn(Random& random, const Words& words) {
    return words.at(static_cast<std::size_t>(random.range(0, static_cast<int>(words.size()))));
}

const Band& bandOf(std::span<const Band> bands, Long floor) {
    // Finds the first band that starts above the floor and steps back by one. In the Desire tower
    // floor 150 finds the band of 250 and gets that of 150, while floor 700 finds none and gets
    // the last. The first band is left out of the search because it is the fallback for the lowest
    // floors.
    return *std::prev(std::ranges::upper_bound(bands.subspan(1), floor, {}, &Band::firstFloor));
}

Data::MonsterData makeMonster(const Garrison& garrison, Random& random, Long floor) {
    const Band& band = bandOf(garrison.bands, floor);
    Data::MonsterData monster;
    monster.name = drawn(random, monsterName);
    monster.qianZhui = drawn(random, garrison.monsterQianZhui);
    // The division comes first and drops the remainder, so the realm rises in steps of ten. Floor
    // 120 gives 120 / 50 = 2 and realm 30 in the Desire tower, but 120 / 100 = 1 and realm 20 in
    // the Endless one.
    monster.jingJie = floor / garrison.floorsPerTenRealms * 10 + 10;
    band.at(floor).giveTo(monster);
    // Must follow giveTo, which supplies the base that is raised here. On Endless floor 0 the
    // bases are 30 and the critical base becomes 40.
    monster.baoJiJiShu += band.extraCritical;
    return monster;
}

} // namespace

Data::MonsterData makeDesireMonster(Random& random, Long floor) {
    return makeMonster(desireGarrison, random, floor);
}

Data::MonsterData makeEndlessMonster(Random& random, Long floor) {
    return makeMonster(endlessGarrison, random, floor);
}

} // namespace morvane
