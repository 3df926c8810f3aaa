/*
 * Sends the player on timed sweeps of conquered areas and collects the earnings. A sweep needs an
 * area chosen first and then a button for the number of runs, which fixes an end time in the
 * player's record. Nothing has to run in between: the tests move the clock and open the panel
 * again, and opening it shows the progress or pays a sweep that is over.
 */
#include "expedition/shen_you.h"
#include "state/player_manager.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using testing::EndsWith;

class Sweeps : public testing::Test {
protected:
    Sweeps() {
        // The record is one past the last area listed, so 151 lists areas 1 to 150 and 1 lists
        // none.
        player().worldData.maxAreaRecord = 151;
        conquered(10) = conquered(45) = true;
        player().saoDangLimitCnt = 5;
        // Opened last, so that the panel shows the record as set above.
        open();
    }

    void open() { game.call("World.checkLv11"); }
    void sweep(int area, std::string_view button) {
        game.call("ShenYou.choice", area);
        game.call(button);
    }
    std::string description() { return game.text("ShenYou.shuoMingText"); }
    double minutesLeft() { return player().shenYou.endTime.secondsSince(game.clock.now()) / 60; }

    TestGame game;
};

TEST_F(Sweeps, ThePagesListEveryClearedAreaOnce) {
    int next = 1;
    for (int page = 0; page < 8; ++page, game.call("ShenYou.turnPage", 1))
        for (const Row& row : game.rows("ShenYou.areaGo")) {
            // Areas that are listed but not conquered appear disabled.
            EXPECT_EQ(row.enabled, next == 10 || next == 45);
            EXPECT_EQ(row.argument, next++);
        }
    EXPECT_EQ(next, 151);
    player().worldData.maxAreaRecord = 1;
    open();
    EXPECT_TRUE(game.rows("ShenYou.areaGo").empty());
}

TEST_F(Sweeps, TakeNoMoreRunsThanTheDayHasLeft) {
    // Two of five runs are left, so the larger request is cut to two: 2 x 50 fights in 2 x 60
    // minutes.
    player().saoDangCnt = 3;
    game.call("ShenYou.choice", 45);
    EXPECT_EQ(description(), "扫荡区域：无尽陌路-恶魔领域第15层\n扫荡耗时：60分钟/次\n扫荡次数：3/5");
    game.call("ShenYou.saoDang1500");
    EXPECT_EQ(game.message(), "已开始扫荡");
    EXPECT_EQ(player().saoDangCnt, 5);
    EXPECT_EQ(player().shenYou.shenYouCnt, 100);
    EXPECT_EQ(minutesLeft(), 120);
    EXPECT_FALSE(game.shown("World.shenYouGo"));
    EXPECT_EQ(game.widget("ShenYou.sweepBar").state().value, 0);
    game.clock.advance(30 * 60);
    open();
    // 30 of the 120 minutes have passed.
    EXPECT_EQ(game.widget("ShenYou.sweepBar").state().value, 0.25f);

    // This completes the 120 minutes. Opening the panel ends the sweep, and the next request meets
    // the limit of the day.
    game.clock.advance(90 * 60);
    open();
    game.call("ShenYou.saoDang50");
    EXPECT_EQ(game.message(), "今日已达扫荡次数上限");
    EXPECT_FALSE(player().shenYou.shenYouing);
}

TEST_F(Sweeps, AVipSweepsEverythingFaster) {
    EXPECT_FALSE(game.shown("ShenYou.shenYouAllGo"));
    player().yiJianSaoDang = true;
    // Adds to the daily 5 for 60 runs of 50 fights, 3000 in all. The speed bonus of 1 halves the
    // time per run, so they take 30 hours, while the text still names 60 minutes.
    player().viper.vipSaoDangCnt = 55;
    player().viper.vipShenYouSuDu = 1;
    open();
    EXPECT_TRUE(game.shown("ShenYou.shenYouAllGo"));
    sweep(10, "ShenYou.saoDangAll");
    EXPECT_EQ(player().shenYou.shenYouCnt, 3000);
    game.clock.advance(65);
    open();
    // 29:58:55 are left, and the seconds are dropped.
    EXPECT_THAT(description(), EndsWith("60分钟/次\n剩余时间：29时58分"));
    EXPECT_FALSE(game.shown("ShenYou.sweepButtons"));
    game.clock.advance(15 * 3600 - 65);
    open();
    EXPECT_EQ(game.widget("ShenYou.sweepBar").state().value, 0.5f) << "half of 30 hours";
}

TEST_F(Sweeps, AreCollectedOnceFromTheirEndOnAndSaved) {
    player().zhuangBeiLan.clear();
    player().money.xingShi = 0;
    sweep(10, "ShenYou.saoDang50");
    // One second short of the hour: the display already reads zero, but nothing is paid yet.
    game.restart(3599);
    open();
    EXPECT_THAT(description(), EndsWith("0时0分"));
    // The end itself counts as finished.
    game.clock.set(player().shenYou.endTime);
    open();
    EXPECT_EQ(game.message(), "已获得上次扫荡收益");
    EXPECT_EQ(game.text("ResultPanel.zhanDouShouYiShengFuText"), "扫荡收益");
    EXPECT_EQ(description(), "请选择区域");
    const Long paid = player().money.xingShi;
    game.kill();
    game.launch();
    open();
    // Opening the panel after a reload must not pay the same sweep twice.
    EXPECT_EQ(player().money.xingShi, paid);
    EXPECT_GE(paid, 140'000);
}

TEST_F(Sweeps, NeedAChosenAreaThatIsStillConquered) {
    game.call("ShenYou.saoDang50");
    EXPECT_EQ(game.message(), "<color=red>请先选择区域</color>");
    game.call("ShenYou.choice", 45);
    // Conquest is checked again at the button, since it can be lost after the choice.
    conquered(45) = false;
    // A copy of the whole record, to show that a refused sweep changes nothing in it.
    const Data::PlayerSaveData before = player();
    game.call("ShenYou.saoDang250");
    EXPECT_EQ(game.message(), "<color=red>请先选择区域</color>");
    EXPECT_TRUE(player() == before);
}

} // namespace
} // namespace morvane
