/*
 * Climbs the endless tower and checks its guards, where a run starts, what passes from floor to
 * floor and how a run ends. Most tests enter through RunOf, decide a duel by setting a health to 0
 * and then read the log, the result panel and the record. Fragments gather during the run and are
 * reported when it is lost.
 */
#include "runs.h"
#include "towers/floor_monsters.h"
#include "towers/mo_ta_fight1.h"

namespace morvane {
namespace {

using EndlessRun = RunOf<MoTaFight1>;
using Draw = ScriptedRandom::Draw;

TEST_F(EndlessRun, TheGuardsGrowByBands) {
    // The floors sit in pairs around the places where growth changes. Health leaps from 13,000 to
    // 20,100 between 200 and 201, averages 100 a floor up to 300 and then gains 300 on the next
    // one. Attack keeps adding 10 there: 1320 + 99 * 10 = 2310, then 2320.
    const std::map<Long, std::vector<Long>> guards{{0, {10, 3000, 300, 20, 40, 30, 30}},
                                                   {200, {30, 13'000, 1300, 420, 440, 430, 430}},
                                                   {201, {30, 20'100, 1320, 505, 505, 505, 505}},
                                                   {300, {40, 30'000, 2310, 1000, 1000, 1000, 1000}},
                                                   {301, {40, 30'300, 2320, 1005, 1005, 1005, 1005}}};
    for (const auto& [floor, figures] : guards)
        EXPECT_EQ(figuresOf(makeEndlessMonster(game.random, floor)), figures);
    game.random.next = {2, 1};
    EXPECT_EQ(makeEndlessMonster(game.random, 0).qianZhui.get(), "恶毒的");
}

TEST_F(EndlessRun, ItStartsAtHalfTheBestFloorAndPaysByTheNewOne) {
    // Half of 599 is rounded down, so the run starts at 299 and one win makes it 300, still below
    // the record.
    record.curMax1 = 599;
    player().chengHao = titleText(Title::towerAdept, 3);
    game.call("MoTa.openMoTa1");
    enter();
    EXPECT_EQ(game.text("FightScreen.gongLueText"), "攻略进度:299");
    EXPECT_EQ(game.text("MoTa.passCardNumb2Text"), "无尽通行证：4张");
    EXPECT_EQ(game.text("MoTa.passCardNumb1Text"), "欲望通行证：5张");

    // The draw from 3 to 5 gives 4 at the highest luck, and the title raises that to 6. A win does
    // not save; the loss below does.
    EXPECT_FALSE(savesDuring([&] { EXPECT_THAT(drawsOf([&] { win(); }), ElementsAre(Draw{3, 5})); }));
    EXPECT_THAT(log(), EndsWith("0s 战斗获胜\n0s 获得无尽碎片x6\n"));
    EXPECT_EQ(record.curMax1, 599);
    rest();
    EXPECT_TRUE(savesDuring([&] { lose(); }));
    EXPECT_EQ(result(), "止步于300层 获得奖励:\n无尽碎片x6\n");
    game.call("ResultPanel.close");
    EXPECT_TRUE(game.shown("MoTa.moTa2Go"));
    EXPECT_EQ(game.text("MoTa.wuJinSuiPianText"), "无尽碎片 6");
}

TEST_F(EndlessRun, EachFloorHasFreshTotalsButTheLastOnesHealth) {
    enter();
    const Data::PlayerData first = hero;
    hero.HP = 123;
    hero.Attack = 1;
    win();
    rest();
    EXPECT_EQ(hero.HP, 123);
    EXPECT_EQ(hero.Attack, first.Attack);

    player().playerData.maxHP *= 3;
    // Health carried over is capped by the maximum of the duel just won, not by the new, larger
    // one: twice the first maximum comes back as one.
    hero.HP = 2 * first.maxHP;
    win();
    rest();
    EXPECT_GT(hero.maxHP, 2 * first.maxHP);
    EXPECT_EQ(hero.HP, first.maxHP);
    EXPECT_EQ(record.curMax1, 1);
}

TEST_F(EndlessRun, TraitItemsAreCountedOnceAndTheBasesCapped) {
    becomeVeteran();
    enter();
    // Unlike in the dungeons, taking the equipment off during a run does not remove its traits, so
    // the black thunder still strikes on the next floor.
    player().zhuangBeiLan.clear();
    win();
    rest();
    EXPECT_EQ(hero.baoJiJiShu, 4 * 42);
    game.play(0.3);
    EXPECT_THAT(log(), HasSubstr("黑雷涌动"));
    EXPECT_THAT(summary(), HasSubstr("普通攻击造成伤害"));
}

TEST_F(EndlessRun, ATimeOutAndADeathInOneStepEndTheRunOnce) {
    game.random.next = {0, 0, 1};
    enter();
    win();
    rest();
    // The time limit and the death fall due in one step. Both reach the log, but the floor and the
    // fragments are reported once.
    mode.duel().fightTime = 80;
    hero.HP = 0;
    EXPECT_TRUE(savesDuring([&] { step(); }));
    EXPECT_THAT(log(), EndsWith("80s 战斗超过80s战斗失败\n80s 战斗失败\n"));
    EXPECT_EQ(result(), "止步于1层 获得奖励:\n无尽碎片x2\n");
    EXPECT_TRUE(isSaved());
}

TEST_F(EndlessRun, ACharacterFelledBeforeTheFirstDuelSimplyLoses) {
    player().zhuangBeiLan.clear();
    player().playerData.maxHP = 1;
    record.curMax1 = 4000;
    enter();
    EXPECT_EQ(log(), "0s 前往下一层···\n0s 战斗失败\n");
    EXPECT_EQ(result(), "止步于2000层 获得奖励:\n无尽碎片x0\n");
}

} // namespace
} // namespace morvane
