/*
 * Plays the areas of the world from the list of chapters through the fights to their results, for
 * a newcomer, for a result without gains and for a veteran. Each test makes its own driver and
 * writes strength or progress into the player record instead of earning it. A fight is watched
 * through the screen, where the result panel marks its end, while the shared WorldFight object
 * tells whether one is still running.
 */
#include "combat/field/world_fight.h"
#include "state/player_manager.h"
#include "support/veteran.h"
#include "support/window/play_driver.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Gives false if no result shows within the limit of 900, so callers assert on it before they read
// the panel.
bool playToTheResult(PlayDriver& game) {
    return game.playUntil([&] { return game.shown("ResultPanel.zhanDouShouYiGo"); }, 900);
}

TEST(World, ANewcomerClearsTheFirstAreaLosesInTheSecondAndCollectsOfflineFights) {
    PlayDriver game;
    game.getStarted();
    // The whole test rests on these two figures: they must be enough to win the first area and too
    // little for the second.
    player().playerData.Attack = 250;
    player().playerData.Def = 60;
    game.tapLabel("世界");
    game.look("world-new");
    EXPECT_FALSE(game.canTap("World.openChapter", 2));
    game.tap("World.openChapter", 1);
    EXPECT_FALSE(game.canTap("WorldFight.fight", 2));

    game.tap("WorldFight.fight", 1);
    game.play(60);
    EXPECT_FALSE(game.canTap("Main.xiuLian"));
    game.look("fight-new");
    // Leaving midway is not an end: the same area is entered again below, and only that visit is
    // played to its result.
    game.tapLabel("暂离·保留进度");
    game.pressEnter();
    game.tapLabel("返回");
    game.look("areas-new");

    game.tap("WorldFight.fight", 1);
    ASSERT_TRUE(playToTheResult(game));
    EXPECT_TRUE(game.sees("星石x"));
    game.look("fight-won");
    game.tapLabel("确定");
    EXPECT_TRUE(game.sees("已抵达起源-前线外围最深处"));
    EXPECT_EQ(player().money.xingShi, 101 * 10);
    game.tapLabel("返回");

    game.tap("WorldFight.fight", 2);
    ASSERT_TRUE(playToTheResult(game));
    EXPECT_TRUE(game.sees("战斗失败"));
    ASSERT_TRUE(game.shown("ResultPanel.zhanDouShouYiGo"));
    for (const char* kind : {"星石x", "星晶x", "琉璃草x", "陨铁原石x", "镇魂石碎片x"})
        EXPECT_TRUE(game.sees(kind)) << "every kind is listed, also one of which nothing came: " << kind;
    game.look("fight-lost-result");
    game.pressEscape();
    game.look("fight-lost");
    game.pressEscape();
    // A lost fight opens nothing, whereas the win in area 1 had opened area 2.
    EXPECT_FALSE(game.canTap("WorldFight.fight", 3));

    // Read before the absence so that the gain can be measured: the panel says 10000, and the
    // purse must have grown by at least that.
    const Long before = player().money.xingShi;
    game.restart(1000);
    game.tap("LiXian.liXianGo.close");
    EXPECT_EQ(game.text("ResultPanel.zhanDouShouYiShengFuText"), "离线收益");
    EXPECT_TRUE(game.sees("星石x10000"));
    EXPECT_GE(player().money.xingShi, before + 10'000);
    game.look("offline-fights");
    game.tap("ResultPanel.close");
}

// A result that brought nothing still lists every kind, each with its nought.
TEST(World, AResultThatBroughtNothingListsEveryKindAtNought) {
    PlayDriver game;
    game.getStarted();
    // Shows a result directly, with no fight begun, so nothing has been gathered and each kind
    // must read 0.
    WorldFight::single->fightEndShowReward(/*isWin=*/false, /*isSaoDang=*/false, /*isLiXian=*/false);
    game.play(0.1);
    for (const char* line : {"星石x0", "星晶x0", "星陨花x0", "水幽藤x0", "琉璃草x0", "铁矿原石x0",
                             "锻造水晶x0", "陨铁原石x0", "镇魂石碎片x0"})
        EXPECT_TRUE(game.sees(line)) << line;
    game.look("result-nothing");
    game.pressEnter();
    EXPECT_FALSE(game.shown("ResultPanel.zhanDouShouYiGo"));
}

TEST(World, AVeteranFindsTheNewestLayerAndFightsInTheCrimsonLands) {
    PlayDriver game;
    game.getStarted();
    becomeVeteran();
    player().playerData.maxHP = 300'000'000'000'000;
    player().worldData.maxMapRecord = 4;
    // The record 117 appears in the list of chapter 4 as layer 87, which is 30 less.
    player().worldData.maxAreaRecord = 117;
    game.tapLabel("世界");
    game.tap("World.openChapter", 4);
    EXPECT_TRUE(game.sees("恶魔领域第87层"));
    game.look("areas-late");
    game.pressEscape();

    player().worldData.maxMapRecord = 5;
    player().worldData.maxAreaRecord = 150;
    // The record was changed while the world screen was open; going to another tab and back opens
    // it afresh with the new progress.
    game.tapLabel("修炼");
    game.tapLabel("世界");
    game.look("world-late");
    game.tap("World.openChapter", 5);
    game.tap("WorldFight.fight", 150);
    game.play(20);
    game.look("fight-late");
    // On a small phone the maximum, led by its slash, takes the line under the health left.
    game.resize(PlayDriver::screenSizes[0]);
    for (const char* side : {"FightScreen.playerHPText", "FightScreen.monsterHPText"}) {
        const std::string health = game.text(side);
        const std::size_t slash = health.find('/');
        ASSERT_NE(slash, std::string::npos) << health;
        // The text is cut at the slash, so 1200/3000 would be looked up as 1200 and /3000. A
        // greater top lies lower on the screen.
        EXPECT_GT(game.placeOf(health.substr(slash)).top(), game.placeOf(health.substr(0, slash)).top());
    }
    game.resize(PlayDriver::screenSizes[1]);
    game.tapLabel("属性对比");
    game.look("fight-comparison");
    // The first Escape closes only the comparison and the fight must go on; the next one ends the
    // fight, which counts as lost.
    game.pressEscape();
    EXPECT_TRUE(WorldFight::single->running());

    game.pressEscape();
    EXPECT_FALSE(WorldFight::single->running());
    EXPECT_TRUE(game.sees("战斗失败"));
}

} // namespace
} // namespace morvane
