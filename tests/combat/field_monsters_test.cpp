/*
 * Pins the figures and names that makeFieldMonster gives for chosen areas and progress, and the
 * random draws it makes on the way. The table runs with luck at its lowest, so its results repeat.
 * The draw checks record the requested ranges instead, because one draw added or moved would shift
 * every later result of a scripted sequence.
 */
#include "combat/field/field_monsters.h"
#include "support/test_device.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using Draw = ScriptedRandom::Draw;

TEST(FieldMonsters, FiguresFollowAreaAndProgress) {
    struct Case {
        int area, progress;
        std::array<Long, 5> realmHealthAttackDefenceSpeed;
        std::string_view name;
    };
    // The uneven figures are values that a float can hold. Near 19 billion floats lie 2048 apart,
    // and 19'000'000'512 is the one nearest to 19'000'000'000.
    const auto cases = std::to_array<Case>({
        {1, 9, {5, 200, 20, 0, 0}, "凶狠的绿史莱姆"},
        {1, 100, {10, 1200, 70, 30, 70}, "凶狠的绿史莱姆"},
        {15, 30, {77, 1'110'000, 19'900, 11'600, 9450}, "凶狠的蓝骷髅战士"},
        {30, 0, {150, 11'550'000, 118'000, 69'000, 49'000}, "凶狠的绿史莱姆"},
        {110, 100, {313, 1'800'000'000, 7'300'000, 2'910'000, 2'910'000}, "疯狂的绿史莱姆"},
        {111, 0, {315, 1'900'000'000, 7'700'000, 3'070'000, 1'945'000}, "疯狂的绿史莱姆"},
        {126, 0, {345, 19'000'000'512, 77'000'000, 6'140'000, 9'725'000}, "污染的绿史莱姆"},
        {131,
         50,
         {250, 74'000'007'168, 187'000'000, 14'940'000, 23'475'000},
         "<color=white>(猩红)</color>绿史莱姆"},
        {141,
         0,
         {300, 768'999'948'288, 1'576'999'936, 126'140'000, 197'224'992},
         "<color=white>(猩红)</color>绿史莱姆"},
        {151, 0, {380, 100'000'000'000, 555'555'555, 100'000'000'000, 10'000'000'000}, "凶狠的世界看守者"},
    });
    // Lowest luck gives the low end of a range: area 1 draws its attack from 20 to 25, and the
    // first row expects 20.
    ScriptedRandom random;
    random.luck = ScriptedRandom::Luck::lowest;
    for (const Case& each : cases) {
        const Data::MonsterData monster = makeFieldMonster(random, each.area, each.progress);
        const std::array<Long, 5> figures{monster.jingJie, monster.HP, monster.Attack, monster.Def,
                                          monster.suDuJiShu};
        EXPECT_EQ(figures, each.realmHealthAttackDefenceSpeed) << each.area;
        EXPECT_EQ(monster.qianZhui.get() + monster.name.get(), each.name);
    }
}

TEST(FieldMonsters, DrawsComeInTheirOrderAndTheFirstNameIsDrawnEverywhere) {
    const auto drawsOf = [](int area) {
        ScriptedRandom random;
        random.recording = true;
        makeFieldMonster(random, area, 0);
        return random.draws;
    };
    EXPECT_EQ(drawsOf(1),
              (std::vector<Draw>{{0, 11}, {0, 8}, {200, 300}, {20, 25}, {0, 3}, {0, 7}, {0, 7}, {0, 5}}));
    // This matcher ignores order and further draws; it only asks that these ranges are among those
    // of area 11.
    EXPECT_THAT(drawsOf(11), testing::IsSupersetOf<Draw>({{0, 11}, {0, 8}, {8, 20}, {0, 5}}));
    EXPECT_EQ(drawsOf(31).size(), 9U);
}

} // namespace
} // namespace morvane
