/*
 * Checks the rewards of kills and the map from which areas are chosen. Rewards add to the player's
 * goods, to the log and to a tally that the result panel shows and then empties. The map tests set
 * the player's records, refresh or open a list, and read its rows and texts. Restarting the game
 * is what pays out offline fights.
 */
#include "combat/field/world.h"
#include "combat/field/world_fight.h"
#include "state/player_manager.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using testing::HasSubstr;

TEST(KillRewards, OneKillRollsEveryDropInOrderAndLogsIt) {
    TestGame game;
    // Multiplies each amount by 1.6 and drops the fraction: 6 gives 9.6 and so 9, and 2 gives 3.
    player().viper.vipCaiLiaoShouYi = 0.6f;
    // Each roll is just its chance, but for the glass grass, which misses.
    game.random.next = {10, 5, 1, 6, 18, 1, 18, 2, 18.01, 10, 5, 5, 5, 5, 5};
    // A chance that holds is followed by a roll for the amount; the miss at 18.01 has none, so the
    // next roll already belongs to the iron ore. One roll more or less would shift all the later
    // drops.
    WorldFight::single->worldFightReward(5, 1);
    EXPECT_TRUE(game.random.next.empty());
    EXPECT_EQ(game.text("FightScreen.fightText"),
              "获得星石x28\n获得星晶x8\n获得镇魂石碎片x9\n获得星陨花x1\n获得水幽藤x3\n"
              "获得铁矿原石x8\n获得锻造水晶x8\n获得陨铁原石x8\n");
    EXPECT_EQ(player().money.zhenHunShiSuiPian, 9);

    WorldFight::single->fightEndShowReward(true, true, false);
    EXPECT_EQ(game.text("ResultPanel.zhanDouShouYiShengFuText"), "扫荡收益");
    EXPECT_EQ(
        game.text("ResultPanel.zhanDouShouYiRewardText"),
        "获得奖励:\n星石x28\n星晶x8\n星陨花x1\n水幽藤x3\n琉璃草x0\n铁矿原石x8\n锻造水晶x8\n陨铁原石x8\n镇魂石碎片x9");
    WorldFight::single->fightEndShowReward(true, true, false);
    // The first filling emptied the tally, so the same call now shows nothing gained.
    EXPECT_THAT(game.text("ResultPanel.zhanDouShouYiRewardText"), HasSubstr("星石x0\n"));
}

TEST(KillRewards, CrimsonHerbsComeOnlyWithOneKillOrAHundred) {
    TestGame game;
    game.random.luck = ScriptedRandom::Luck::lowest;
    // Each row is area, kills and herbs. In area 140 a hundred kills give 600, but two give 2, one
    // for each kill and no crimson herbs. Zero or negative kills give none.
    for (const auto& [area, kills, herbs] :
         {std::array{130, 1, 1}, {131, 1, 2}, {140, 100, 600}, {140, 2, 2}, {140, 0, 0}, {140, -1, 0}}) {
        player().caiLiao.liuLiCao = 0;
        WorldFight::single->worldFightReward(area, kills);
        EXPECT_EQ(player().caiLiao.liuLiCao, herbs) << area << " " << kills;
    }
}

TEST(WorldMap, ListsEndWithTheNextLockedEntry) {
    TestGame game;
    player().worldData.maxMapRecord = 4;
    player().worldData.maxAreaRecord = 32;
    game.call("World.refreshWorld");
    ASSERT_EQ(game.rows("World.mapGo").size(), 5U);
    EXPECT_FALSE(game.rows("World.mapGo").back().enabled);
    game.call("World.openChapter", 5);
    EXPECT_FALSE(game.shown("World.areaListGo"));

    game.call("World.openChapter", 4);
    // With area 32 the newest, chapter 4 lists areas 31 and 32 and then 33, which is locked.
    const std::vector<Row> layers = game.rows("World.areaGo");
    ASSERT_EQ(layers.size(), 3U);
    EXPECT_EQ(layers[1].title, "无尽陌路-恶魔领域第2层");
    EXPECT_EQ(layers[1].argument, 32);
    EXPECT_TRUE(layers[1].enabled && layers[1].marked);
    EXPECT_FALSE(layers[2].enabled);
    EXPECT_FALSE(game.shown("World.topGo"));

    player().worldData.maxAreaRecord = 1; // As a rebirth leaves it.
    game.call("World.openChapter", 1);
    EXPECT_EQ(game.rows("World.areaGo").size(), 2U);
    EXPECT_TRUE(game.shown("World.topGo"));
}

TEST(WorldMap, SweepsComeBackWhenTheMapIsOpenedOnANewDay) {
    TestGame game;
    player().viper.vipSaoDangCnt = 2.9f;
    // Opening the map once settles the day, so the count set next survives another opening on the
    // same day and is cleared only a day later.
    game.call("World.refreshWorld");
    player().saoDangCnt = 3;
    game.call("World.refreshWorld");
    EXPECT_EQ(game.text("World.piLaoText"), "扫荡次数：3/7");
    game.clock.set(game.clock.now().plusDays(1));
    game.call("World.refreshWorld");
    EXPECT_EQ(game.text("World.piLaoText"), "扫荡次数：0/7");
}

TEST(WorldMap, OfflineFightsWaitForTheSecondAreaAndArePaidOnce) {
    TestGame game;
    player().liXianFightCnt = 3;
    game.restart();
    EXPECT_FALSE(game.shown("ResultPanel.zhanDouShouYiGo"));

    // The three fights were kept while only the first area was open, and are paid at the next
    // start.
    player().worldData.maxAreaRecord = 3;
    game.restart();
    EXPECT_EQ(game.text("ResultPanel.zhanDouShouYiShengFuText"), "离线收益");
    EXPECT_EQ(game.text("FightScreen.fightText"), "");
    game.restart();
    // The last restart pays nothing more: the sum stays 3600 and does not become 7200.
    EXPECT_EQ(player().money.xingShi, 3 * 100 * 12);
}

} // namespace
} // namespace morvane
