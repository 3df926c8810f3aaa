/*
 * Builds the opponent for one dungeon stage from constant tables, one table for each pairing of
 * kind and difficulty and one row for each stage. makeStageMonster chooses the builder by the
 * dungeon's kind. Both builders take the realm from realmsAt and the figures from the stage's row,
 * so nothing is remembered between calls. Stages run from 1 to 10, and a number outside that has
 * no row.
 */
#include "towers/dungeons/stage_monsters.h"

#include "combat/monster_figures.h"
#include "platform/text.h"
#include "rules/tables.h"

namespace morvane {
namespace {

using Stages = std::array<MonsterFigures, dungeonStageCount>;

/// Of the forests, by stage.
constexpr std::array<std::string_view, dungeonStageCount> monsterName{
    "绿地野猪战士", "绿地蝠魔", "绿地魔像", "绿魔",       "绿地蛇精",
    "绿地守护者",   "绿地酋长", "树魔",     "绿地流浪者", "绿地之主"};

// clang-format off
constexpr Stages normalForest{{
    {    5'000,    200,   100,    70},
    {   15'000,    300,   200,   120},
    {   30'000,    500,   300,   200},
    {   70'000,    700,   400,   350},
    {  150'000,    900,   600,   500},
    {  300'000,  1'500,   800,   800},
    {  600'000,  2'500, 1'100, 1'200},
    {1'000'000,  4'000, 1'500, 1'800},
    {1'600'000,  6'000, 2'100, 2'800},
    {3'000'000, 10'000, 3'500, 4'000},
}};

// The first row is above the last row of the normal forest in all four columns, so the hard forest
// begins where the normal one leaves off.
constexpr Stages hardForest{{
    { 4'000'000, 13'000,  4'000,  5'000},
    { 5'000'000, 15'000,  5'000,  6'500},
    { 6'000'000, 18'000,  7'000,  8'500},
    { 7'000'000, 22'000, 10'000, 11'000},
    { 8'000'000, 27'000, 14'000, 14'000},
    { 9'500'000, 33'000, 19'000, 18'000},
    {11'000'000, 41'000, 25'000, 23'000},
    {12'500'000, 50'000, 32'000, 29'000},
    {14'000'000, 60'000, 40'000, 36'000},
    {16'000'000, 75'000, 50'000, 45'000},
}};

// The figures double with each stage up to stage 5. From stage 6 on they rise by fixed steps of
// 2,000,000, 15,000, 10,000 and 8,000.
constexpr Stages normalTreasure{{
    {   100'000,  1'000,    600,    600},
    {   200'000,  2'000,  1'200,  1'200},
    {   400'000,  4'000,  2'400,  2'400},
    {   800'000,  8'000,  4'800,  4'800},
    { 1'600'000, 16'000,  9'600,  9'600},
    { 3'600'000, 31'000, 20'000, 15'000},
    { 5'600'000, 46'000, 30'000, 23'000},
    { 7'600'000, 61'000, 40'000, 31'000},
    { 9'600'000, 76'000, 50'000, 39'000},
    {11'600'000, 91'000, 60'000, 47'000},
}};

constexpr Stages hardTreasure{{
    {15'000'000, 110'000,  70'000,  60'000},
    {19'000'000, 140'000,  80'000,  70'000},
    {24'000'000, 170'000,  90'000,  80'000},
    {30'000'000, 200'000, 100'000,  90'000},
    {37'000'000, 230'000, 110'000, 100'000},
    {45'000'000, 290'000, 150'000, 120'000},
    {54'000'000, 350'000, 190'000, 140'000},
    {64'000'000, 410'000, 230'000, 160'000},
    {75'000'000, 470'000, 270'000, 180'000},
    {90'000'000, 530'000, 310'000, 200'000},
}};
// clang-format on

Data::MonsterData forestDweller(const Dungeon& dungeon, int stage) {
    Data::MonsterData monster;
    monster.qianZhui = formatted("({0})", dungeon.nanDu());
    monster.name = nth(monsterName, stage);
    // A forest's range has equal ends, so either end would do and no draw is needed.
    monster.jingJie = realmsAt(dungeon, stage).lowest;
    nth(dungeon.hard ? hardForest : normalForest, stage).giveTo(monster);
    return monster;
}

Data::MonsterData goldEater(Random& random, const Dungeon& dungeon, int stage) {
    Data::MonsterData monster;
    monster.qianZhui = formatted("({0})Lv{1}.", dungeon.nanDu(), stage);
    monster.name = "噬金兽";
    const RealmRange realms = realmsAt(dungeon, stage);
    // The upper bound of range is not drawn itself, while a RealmRange includes both ends, hence
    // the + 1. Normal stage 1 spans 40 to 45 and calls range(40, 46); without the + 1, realm 45
    // would not come up.
    monster.jingJie = random.range(realms.lowest, realms.highest + 1);
    nth(dungeon.hard ? hardTreasure : normalTreasure, stage).giveTo(monster);
    return monster;
}

} // namespace

// Each realm is a straight line of the stage, and the hard line starts one realm above the normal
// one's end. The forests go from 26 to 71 and then from 72 to 90, the treasure grounds from 40 to
// 90 and then from 91 to 120. Neighbouring stages of the normal treasure ground share a realm:
// stage 1 ends at 45, where stage 2 begins.
RealmRange realmsAt(const Dungeon& dungeon, int stage) {
    if (dungeon.kind == Dungeon::Kind::treasure)
        return dungeon.hard ? RealmRange{3 * stage + 88, 3 * stage + 90}
                            : RealmRange{5 * stage + 35, 5 * stage + 40};
    const int realm = dungeon.hard ? 2 * stage + 70 : 5 * stage + 21;
    return {realm, realm};
}

Data::MonsterData makeStageMonster(Random& random, const Dungeon& dungeon, int stage) {
    return dungeon.kind == Dungeon::Kind::forest ? forestDweller(dungeon, stage)
                                                 : goldEater(random, dungeon, stage);
}

} // namespace morvane
