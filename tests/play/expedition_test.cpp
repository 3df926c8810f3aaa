/*
 * Plays expeditions from the boss fight through the sweep to its payout, and checks how Enter and
 * the page buttons behave. Progress is written into player() to skip earlier play, while time
 * moves by playing, by advancing the clock or by restarting. Steps within a test build on each
 * other: an area must be conquered before it can be chosen, and chosen before it can be swept.
 */
#include "expedition/area_pages.h"
#include "expedition/shen_you_fight.h"
#include "state/player_manager.h"
#include "support/veteran.h"
#include "support/window/play_driver.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Expedition, APlayerConquersAnAreaSweepsItAndCollects) {
    PlayDriver game;
    game.getStarted();
    game.tapLabel("神游");
    game.look("expedition-new");

    becomeVeteran();
    player().worldData.maxAreaRecord = 3;
    game.pressEscape();
    game.tapLabel("世界"); // Whose map shows the sweeps of the day.
    game.tap("World.checkLv11");
    // Area 1 is not conquered yet, so it cannot be chosen for a sweep.
    EXPECT_FALSE(game.canTap("ShenYou.choice", 1));
    game.tap("ShenYouFight.fight", 2);
    // Leaves the second boss unbeaten before the first is fought to the end.
    game.tapLabel("离开");
    game.tap("ShenYouFight.fight", 1);
    ASSERT_TRUE(game.playUntil([&] { return !game.get<ShenYouFight>().running(); }));
    game.look("expedition-won");
    EXPECT_TRUE(game.sees("已开放起源-前线外围扫荡"));
    game.tapLabel("返回");

    // A beaten boss cannot be fought again; its area is open to sweeps instead.
    EXPECT_FALSE(game.canTap("ShenYouFight.fight", 1));
    // Until an area is chosen the sweep buttons can only ask for one.
    EXPECT_TRUE(game.looksOff("ShenYou.saoDang50"));
    game.tap("ShenYou.saoDang50");
    EXPECT_TRUE(game.sees("请先选择区域"));
    game.tap("ShenYou.choice", 1);
    EXPECT_FALSE(game.looksOff("ShenYou.saoDang50"));
    game.look("expedition-chosen");
    game.tap("ShenYou.saoDang50");
    EXPECT_TRUE(game.sees("扫荡次数：1/"));
    // One second past the minute: 3600 - 61 = 3539 seconds, or 58 minutes 59, which is shown as
    // 58.
    game.play(61);
    game.tap("World.checkLv11");
    EXPECT_TRUE(game.sees("剩余时间：0时58分"));
    // Now 1861 of 3600 seconds have gone, so 28 full minutes remain and the bar stands just above
    // one half.
    game.clock.advance(1800);
    game.pressEscape();
    game.tap("World.checkLv11");
    EXPECT_TRUE(game.sees("剩余时间：0时28分"));
    EXPECT_GT(game.widget("ShenYou.sweepBar").state().value, 0.5f);
    game.look("expedition-sweeping");

    // An hour is longer than the 1739 seconds left, so the sweep finishes while the game is
    // closed.
    game.restart(3600);
    game.tap("LiXian.liXianGo.close"); // The offline earnings,
    game.tap("ResultPanel.close");     // and what the offline fights brought.
    // Read after the two offline sheets are closed, so their payouts cannot pass for the sweep's.
    const Long before = player().money.xingShi;
    game.tapLabel("神游");
    EXPECT_TRUE(game.sees("扫荡收益"));
    EXPECT_GE(player().money.xingShi, before + 50'000);
    game.pressEnter();
    EXPECT_TRUE(game.canTap("ShenYou.choice", 1));
}

TEST(Expedition, EnterLeavesAFinishedBossFightAndNotARunningOne) {
    PlayDriver game;
    game.getStarted();
    becomeVeteran();
    player().worldData.maxAreaRecord = 3;
    game.tapLabel("神游");
    game.tap("ShenYouFight.fight", 1);
    // Enter must do nothing while the fight runs; the same key leaves it once it is over.
    game.pressEnter();
    EXPECT_TRUE(game.shown("FightScreen.zhanDouGo"));
    ASSERT_TRUE(game.playUntil([&] { return !game.get<ShenYouFight>().running(); }));
    game.pressEnter();
    EXPECT_FALSE(game.shown("FightScreen.zhanDouGo"));
    EXPECT_TRUE(game.shown("World.shenYouGo"));
}

TEST(Expedition, AVeteranTurnsThePagesToTheLastBoss) {
    PlayDriver game;
    game.getStarted();
    becomeVeteran();
    player().worldData.maxAreaRecord = 151;
    player().yiJianSaoDang = true;
    player().money.xingShi = 999'999'999'999'999;
    // Marks each area up to 122 as conquered, so that the last of them can be chosen.
    for (int area = 1; area <= 122; ++area) conquered(area) = true;
    game.tapLabel("神游");
    game.tapLabel("上一页");
    game.tapLabel("上一页");
    game.tap("ShenYou.choice", 122);
    game.look("expedition-veteran");
    game.tapLabel("下一页");
    game.tap("ShenYouFight.fight", 150);
    game.play(1);
    EXPECT_TRUE(game.sees("猩红之地-困兽之斗Boss战"));
    game.look("expedition-crimson");
}

} // namespace
} // namespace morvane
