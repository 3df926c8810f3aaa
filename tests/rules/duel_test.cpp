/*
 * Checks the arithmetic of a duel with scripted random draws: critical hits, dodging, speed,
 * damage and the suppression that a gap in level brings. The fixture sets up two fighters of equal
 * level, and a test queues a draw just before the call that uses it, so a chance can be tried just
 * below its limit and right at it. The rules may change the fighters they are given, so tests work
 * on copies or follow the changes from call to call.
 */
#include "rules/const.h"
#include "state/player_manager.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// 2^24, or 16,777,216: the next whole number, 16,777,217, has no float of its own and rounds back
// to this one.
constexpr Long floatLimit = 1 << 24;
// An event happens when the draw is below its chance, so 0 brings about even a chance of 1, and
// 100 prevents even one of 80.
constexpr double lucky = 0, unlucky = 100;

class Duel : public testing::Test {
protected:
    // With these figures a plain hit of the hero deals 700 - 101 = 599.
    Duel() {
        hero.jingJie = monster.jingJie = 100;
        hero.Attack = 700;
        hero.Def = 30;
        hero.HP = hero.maxHP = 2000;
        monster.Attack = 501;
        monster.Def = 101;
        monster.HP = monster.maxHP = 900;
        game.random.luck = ScriptedRandom::Luck::highest;
    }

    // Queues a single draw and hands back the rules, so that the call to be tested can follow in
    // the same expression.
    Const& drawing(double draw) {
        game.random.next = {draw};
        return rules;
    }

    TestGame game;
    // Built from the generator inside the game, so it has to be declared after it.
    Const rules{game.random};
    Data::PlayerData hero;
    Data::MonsterData monster;
};

struct Rung {
    Long own, opposing;
    double critical;
    float speed;
    double dodge;
};

// The steps lie at 4, 2, 1.5, 1, 0.6 and 0.3 times the opposing figure: 400 against 100 gives a
// chance of 80, and 399 gives 60. Nought against nought takes the top step. The row with
// floatLimit would be a tie in floats and earn 25; the 10 expected there shows that this step
// compares whole numbers.
constexpr std::array<Rung, 15> rungs{{
    {0, 0, 80, 0.9f, 50},
    {400, 100, 80, 0.9f, 50},
    {399, 100, 60, 0.8f, 30},
    {200, 100, 60, 0.8f, 30},
    {199, 100, 40, 0.6f, 20},
    {150, 100, 40, 0.6f, 20},
    {149, 100, 25, 0.3f, 10},
    {100, 100, 25, 0.3f, 10},
    {99, 100, 10, 0.2f, 8},
    {floatLimit, floatLimit + 1, 10, 0.2f, 8},
    {61, 100, 10, 0.2f, 8},
    // In floats, 0.6 and 0.3 of 100 lie just above 60 and 30.
    {60, 100, 5, 0.1f, 5},
    {31, 100, 5, 0.1f, 5},
    {30, 100, 1, 0.05f, 1},
    {0, 100, 1, 0.05f, 1},
}};

TEST_F(Duel, CriticalHitsFollowTheLadder) {
    for (const Rung& rung : rungs) {
        SCOPED_TRACE(rung.own);
        hero.baoJiJiShu = rung.own;
        monster.baoJiJiShu = rung.opposing;
        EXPECT_TRUE(drawing(rung.critical - 0.01).attackDmgPlayer(hero, monster).baoJi);
        EXPECT_FALSE(drawing(rung.critical).attackDmgPlayer(hero, monster).baoJi);
        // After the swap the monster holds the rung's own figure, and the same ladder must hold
        // from its side.
        std::swap(hero.baoJiJiShu, monster.baoJiJiShu);
        EXPECT_TRUE(drawing(rung.critical - 0.01).AttackDmgMonster(monster, hero).baoJi);
        EXPECT_FALSE(drawing(rung.critical).AttackDmgMonster(monster, hero).baoJi);
    }
}

TEST_F(Duel, DodgingFollowsTheLadder) {
    for (const Rung& rung : rungs) {
        SCOPED_TRACE(rung.own);
        hero.shanBiJiShu = rung.own;
        monster.shanBiJiShu = rung.opposing;
        EXPECT_TRUE(drawing(rung.dodge - 0.01).dogePlayer(hero, monster));
        EXPECT_FALSE(drawing(rung.dodge).dogePlayer(hero, monster));
        std::swap(hero.shanBiJiShu, monster.shanBiJiShu);
        EXPECT_TRUE(drawing(rung.dodge - 0.01).dogeMonster(monster, hero));
        EXPECT_FALSE(drawing(rung.dodge).dogeMonster(monster, hero));
    }
}

TEST_F(Duel, SpeedFollowsTheLadderWithoutADraw) {
    game.random.recording = true;
    for (const Rung& rung : rungs) {
        hero.suDuJiShu = rung.own;
        monster.suDuJiShu = rung.opposing;
        EXPECT_EQ(rules.SuDuAddPlayer(hero, monster), rung.speed) << rung.own;
        std::swap(hero.suDuJiShu, monster.suDuJiShu);
        EXPECT_EQ(rules.SuDuAddMonster(monster, hero), rung.speed) << rung.own;
    }
    EXPECT_TRUE(game.random.draws.empty());
}

TEST_F(Duel, AHitThatDoesNotBeatDefenceDealsOneAndDrawsNothing) {
    game.random.recording = true;
    // Attack and defence are now equal both ways, so the difference is 0 and the least damage of 1
    // applies.
    monster.Def = hero.Attack;
    hero.Def = monster.Attack;
    EXPECT_EQ(rules.attackDmgPlayer(hero, monster).dmg, 1);
    EXPECT_EQ(rules.AttackDmgMonster(monster, hero).dmg, 1);
    EXPECT_TRUE(game.random.draws.empty());

    // With 31 as third argument the defence of 501 is not taken off: a plain hit deals 501 and a
    // critical one 1002, each after one draw.
    EXPECT_EQ(drawing(unlucky).AttackDmgMonster(monster, hero, 31, true).dmg, 501);
    EXPECT_EQ(drawing(lucky).AttackDmgMonster(monster, hero, 31, false).dmg, 1002);
    EXPECT_EQ(game.random.draws, std::vector<ScriptedRandom::Draw>(2, {0, 100}));
}

TEST_F(Duel, OnlyTheCharactersCriticalHitIsAFloatProduct) {
    // Adding the defence back leaves a difference of exactly 16,777,217. The hero's critical hit
    // rounds it in floats and gives 33,554,432, while the monster's doubles it in whole numbers to
    // 33,554,434.
    hero.Attack = monster.Def + floatLimit + 1;
    monster.Attack = hero.Def + floatLimit + 1;
    EXPECT_EQ(drawing(unlucky).attackDmgPlayer(hero, monster).dmg, floatLimit + 1);
    EXPECT_EQ(drawing(lucky).attackDmgPlayer(hero, monster).dmg, 2 * floatLimit);
    EXPECT_EQ(drawing(lucky).AttackDmgMonster(monster, hero).dmg, 2 * floatLimit + 2);

    hero.Attack = monster.Def + 30;
    // In floats 2 + 0.1 lies just below 2.1, so 30 times it stays under 63 and is cut to 62.
    hero.eWaiBaoJiShangHai = 0.1f;
    EXPECT_EQ(drawing(lucky).attackDmgPlayer(hero, monster).dmg, 62);
}

TEST_F(Duel, SuppressionBandsDependOnTheLeadTheRebirthsAndTheArea) {
    struct Case {
        Long monsterLead, margin;
        int area;
        Long damage, maxHealth;
    };
    // Up to a lead of 20 nothing changes. Beyond it the hero's maximum falls to 85%, 1700; beyond
    // 30 it is halved and his hit deals 1. When he leads, half the defence counts, 700 - 50 = 650,
    // and then none. A margin of 10 moves these limits to 30 and 40, and in area 31 a lead of 99
    // has no effect.
    const std::vector<Case> cases{
        {20, 0, 30, 599, 2000},  {21, 0, 30, 599, 1700},  {30, 0, 30, 599, 1700},  {31, 0, 30, 1, 1000},
        {-20, 0, 30, 599, 2000}, {-21, 0, 30, 650, 2000}, {-30, 0, 30, 650, 2000}, {-31, 0, 30, 700, 2000},
        {30, 10, 1, 599, 2000},  {31, 10, 1, 599, 1700},  {40, 10, 1, 599, 1700},  {41, 10, 1, 1, 1000},
        {-30, 10, 1, 599, 2000}, {-31, 10, 1, 650, 2000}, {-40, 10, 1, 650, 2000}, {-41, 10, 1, 700, 2000},
        {99, 0, 31, 599, 2000},  {-99, 0, 31, 599, 2000},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.monsterLead << " with margin " << expected.margin);
        // Copies, because a call can lower the maximum health and rewrite the monster, which would
        // spoil the next case.
        Data::PlayerData fighter = hero;
        Data::MonsterData opponent = monster;
        opponent.jingJie += expected.monsterLead;
        player().zhuanSheng.zhuanShengJingJieYaZhiExt = expected.margin;
        EXPECT_EQ(rules.attackDmgPlayer(fighter, opponent, expected.area).dmg, expected.damage);
        EXPECT_EQ(fighter.maxHP, expected.maxHealth);
        EXPECT_EQ(opponent.Def == 101, expected.damage != 1) << "only an overwhelming monster is changed";
    }
}

TEST_F(Duel, TheNearBandCompoundsAndCanHeal) {
    monster.jingJie = 125;
    hero.HP = 10;
    // Even asking for the speed applies the band, and each call builds on the last. The maximum
    // becomes 85% of itself and the health 85% of the new maximum, both cut to whole numbers: 2000
    // gives 1700 and 1445, which lifts the health from 10.
    for (const auto& [maximum, health] : {std::pair{1700, 1445}, {1445, 1228}, {1228, 1043}, {1043, 886}}) {
        rules.SuDuAddPlayer(hero, monster);
        EXPECT_EQ(hero.maxHP, maximum);
        EXPECT_EQ(hero.HP, health);
    }
}

TEST_F(Duel, TheFarBandRefillsTheMonsterAndArmsItOneRollLate) {
    monster.jingJie = 140;
    hero.HP = 7;
    // A lead of 40 is in the far band, so the hero's defence of 30 is ignored. This hit still uses
    // the old attack of 501; the huge one counts from the second call.
    EXPECT_EQ(rules.AttackDmgMonster(monster, hero).dmg, 501);
    monster.HP = 5;
    EXPECT_EQ(rules.AttackDmgMonster(monster, hero).dmg, 9'999'999'999);
    EXPECT_EQ(monster.HP, 99'999'999'999'999);
    EXPECT_EQ(monster.Def, 999'999'999'999'999);
    // Halved once by each of the two calls: 2000, 1000, 500.
    EXPECT_EQ(hero.maxHP, 500);
    EXPECT_EQ(hero.HP, 1);
}

} // namespace
} // namespace morvane
