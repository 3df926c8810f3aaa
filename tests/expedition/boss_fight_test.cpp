/*
 * Runs boss fights through a simulated game and checks how they start, end, charge and save, along
 * with the figures that bosses are built from. The fixture's start() opens a fight and plays a
 * moment of it, finish() plays on until the mode stops by itself, and the tests then read the log,
 * the panels and the player's record. Some tests change the running duel between the two calls to
 * force an outcome. Money and the bag have to be set before start(), because a fight is refused
 * without room or funds.
 */
#include "combat/field/areas.h"
#include "expedition/area_pages.h"
#include "expedition/bosses.h"
#include "expedition/shen_you_fight.h"
#include "state/player_manager.h"
#include "support/test_game.h"
#include "support/veteran.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using testing::HasSubstr;
using testing::Not;

class BossFight : public testing::Test {
protected:
    void start(int area) {
        mode.fight(area);
        game.play(0.35);
    }
    void finish() {
        // A fight is lost at 80 seconds, so 81 are enough for either outcome. The assertion only
        // leaves this helper: a test goes on after a failure here.
        ASSERT_TRUE(game.playUntil([&] { return !mode.running(); }, 81));
    }
    std::string log() { return game.text("FightScreen.fightText"); }

    TestGame game;
    ShenYouFight& mode = game.get<ShenYouFight>();
};

TEST(ExpeditionBosses, HaveTheirFigures) {
    // From area 31 to 130 the boss is numbered by the area minus 30: area 70 gives Lv.40. Its
    // level rises by two per area, from 155 at 31 to 353 at 130.
    const std::pair<int, std::string_view> cases[] = {
        {1, "武装骷髅 10 2800 110 50 30 30"},
        {3, "狼人酋长 20 8000 500 250 70 80"},
        {4, "蝙蝠队长 25 10000 650 350 100 140"},
        {15, "巨魔之王 80 2200000 39000 24000 16000 16000"},
        {20, "镜像玩家 105 5200000 79000 54000 33500 33500"},
        {25, "水魔怪 130 8750000 100000 56000 42000 42000"},
        {28, "鲛魔亲卫 145 14007500 155000 84000 63000 63000"},
        {31, "Lv.1不灭恶魔凯斯 155 40000000 300000 100000 120000 120000"},
        {70, "Lv.40不灭恶魔凯斯 233 430000000 2250000 880000 432000 432000"},
        {90, "Lv.60不灭恶魔凯斯 273 1440000000 7300000 2900000 1240000 1240000"},
        {110, "Lv.80不灭恶魔凯斯 313 4490000000 17550000 7000000 2880000 2880000"},
        {125, "Lv.95不灭恶魔凯斯 343 7590000000 43050000 13200000 5360000 5360000"},
        {130, "Lv.100不灭恶魔凯斯 353 55900000000 330500000 18400000 19200000 19200000"},
        {131, "腐败史莱姆 260 147900000000 540500000 35200000 38100000 38100000"},
        {150, "猩红恶魔 355 24047900000000 60290500000 4815200000 5415600000 5415600000"},
    };
    for (const auto& [area, expected] : cases) {
        const Data::MonsterData boss = makeExpeditionBoss(area);
        EXPECT_EQ(formatted("{0}{1} {2} {3} {4} {5} {6} {7}", boss.qianZhui, boss.name, boss.jingJie, boss.HP,
                            boss.Attack, boss.Def, boss.baoJiJiShu, boss.suDuJiShu),
                  expected);
    }
}

TEST_F(BossFight, EveryBossCanBeBeatenAndCanBeatANewcomer) {
    player().money.xingShi = 2'000'000'000;
    for (int area = 1; area <= areaCount; ++area) {
        start(area);
        finish();
        ASSERT_THAT(log(), HasSubstr("战斗失败")) << area;
        ASSERT_FALSE(conquered(area));
    }
    // The price is taken for a win alone, so losing in every area costs nothing.
    EXPECT_EQ(player().money.xingShi, 2'000'000'000);

    becomeVeteran();
    // About four times the HP of the last boss, 24'047'900'000'000.
    player().playerData.Attack = player().playerData.maxHP = 100'000'000'000'000;
    for (int area = 1; area <= areaCount; ++area) {
        // Wins drop pieces, and a bag without seven free places would refuse the next fight.
        player().beiBaoLan.clear();
        start(area);
        finish();
        ASSERT_TRUE(conquered(area)) << area;
    }
    EXPECT_EQ(player().money.xingShi, 2'000'000'000 - 1'127'000'000);
}

TEST_F(BossFight, AsksForRoomAndForTheCost) {
    player().beiBaoLan.resize(57, bestPiece("陨铁剑"));
    mode.fight(1);
    EXPECT_EQ(game.message(), "背包格子请预留7个以上");
    // With 56 pieces the check for room passes, so the next call gets as far as the price.
    player().beiBaoLan.pop_back();
    player().money.xingShi = 1'099'999;
    mode.fight(11);
    EXPECT_EQ(game.message(), "星石不足1100000");
    for (const int nowhere : {0, 151}) mode.fight(nowhere);
    EXPECT_FALSE(mode.running());

    // Now exactly 1'100'000, which is enough.
    ++player().money.xingShi;
    start(11);
    mode.fight(1);
    game.play(0.35);
    EXPECT_EQ(game.text("FightScreen.areaText"), "新的征程-旧城区Boss战");
    mode.stopForce();
    // Breaking off a fight leaves the price unpaid.
    EXPECT_EQ(player().money.xingShi, 1'100'000);
}

TEST_F(BossFight, AWinInTheStepOfATimeOutIsPaidFromWhatIsLeftAndSaved) {
    player().money.xingShi = 3'100'000;
    start(31);
    // Below the price of the fight that is already running. The win then takes the 7 that are
    // left, and the balance ends at zero, not below.
    player().money.xingShi = 7;
    game.random.next = {99};
    // Time and boss run out in the same step. The log gets the line of the defeat first, but the
    // win after it is what counts.
    mode.duel().fightTime = 80;
    mode.duel().monsterData.HP = 0;
    finish();
    EXPECT_EQ(log(),
              "0s 前往区域最深处···\n80s 战斗超过80s战斗失败\n80s 战斗获胜\n"
              "80s 已开放无尽陌路-恶魔领域第1层扫荡\n80s 已扣除挑战所需花费：7星石\n80s 获得强者之征x160\n");
    EXPECT_FALSE(game.shown("ResultPanel.zhanDouShouYiGo"));
    // The conquest and the empty purse must come back from the save that the win itself made.
    game.kill();
    game.launch();
    EXPECT_TRUE(conquered(31));
    EXPECT_EQ(player().money.xingShi, 0);
}

TEST_F(BossFight, TheClosingLinesSurviveALongLog) {
    start(1);
    mode.duel().say("{0}", std::string(14'900, '.'));
    mode.duel().monsterData.HP = 0;
    finish();
    game.play(1);
    EXPECT_THAT(log(), HasSubstr("已扣除挑战所需花费：0星石"));
}

TEST_F(BossFight, ACrimsonBossCorrodesUnannounced) {
    player().money.xingShi = 13'100'000;
    start(131);
    EXPECT_TRUE(game.shown("FightScreen.xingHongGo"));
    // The boss's rule halves a hit, here from 1000 to 500, though the log never mentions it.
    EXPECT_EQ(mode.duel().rules->setHit(1000), 500);
    EXPECT_THAT(log(), Not(HasSubstr("猩红腐蚀领域")));
}

} // namespace
} // namespace morvane
