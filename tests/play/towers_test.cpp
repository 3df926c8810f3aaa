/*
 * Plays the two towers and the dungeons as a player would, by taps, keys and time in play, and
 * checks both the texts on screen and the player record behind them. The fixture starts a new game
 * for each test, and the tests then write the strength they need straight into the record. A tower
 * climb goes in rounds: play runs until an offer or the result shows, the test answers the offer,
 * and the next round begins. A dungeon run takes no answers and is simply played to its end.
 */
#include "rules/stocks.h"
#include "state/player_manager.h"
#include "support/veteran.h"
#include "support/window/play_driver.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

class TowerPlay : public testing::Test {
protected:
    TowerPlay() { game.getStarted(); }

    /// Strong enough for some dozens of floors.
    static void becomeClimber() {
        Data::PlayerData& base = player().playerData;
        base.jingJie = 21;
        base.Attack = 3000;
        base.Def = 1200;
        base.maxHP = 20'000;
    }

    bool offering() { return game.shown("BuffChoice.buffGo"); }
    bool ended() { return game.shown("ResultPanel.zhanDouShouYiGo"); }
    // Plays on until the climb needs an answer or is over. The assertion returns only from this
    // helper, so after a failure the calling test still goes on to its next line.
    void climb() {
        ASSERT_TRUE(game.playUntil([&] { return offering() || ended(); }, 3000));
    }
    // Needs the result to be showing: the result panel is closed first and the fight screen after
    // it.
    void goBack() {
        game.tap("ResultPanel.close");
        game.tap("FightScreen.close");
    }

    PlayDriver game;
};

TEST_F(TowerPlay, ADayInTheDesireTower) {
    becomeClimber();
    // The one card must be gone after two offers, the first taken by the free label and the second
    // by the 1.5倍 label.
    held(Stock::adCards) = 1;
    game.tapLabel("魔塔");
    game.look("tower-desire");

    game.tap("MoTaFight.fight");
    climb();
    game.tap("BuffChoice.choice", 2);
    game.look("tower-offer");
    game.tapLabel("免费领取");
    climb();
    game.tap("BuffChoice.choice", 3);
    game.tapLabel("1.5倍领取");
    EXPECT_EQ(held(Stock::adCards), 0);
    game.play(3);
    // Choices 2 and 3 were taken once each and choice 1 not at all, hence the counts 0, 1 and 1.
    EXPECT_TRUE(game.sees("大地之血x0 嗜血x1 磐石x1"));
    game.look("tower-fight");

    // climb() runs before the first check and again after each Enter, so offering() is asked only
    // once play has stopped; the result panel ends the loop.
    for (climb(); offering(); climb()) game.pressEnter();
    EXPECT_TRUE(game.sees("止步于"));
    game.look("tower-result");
    goBack();
    ASSERT_GT(player().moTa.curMax, 19);
    EXPECT_TRUE(game.sees("今日可免费选择一项赐福"));
    EXPECT_TRUE(game.sees("欲望之塔最大层数：" + std::to_string(player().moTa.curMax) + "层"));

    // One fight and one sweep leave 3 passes; the end of the test finds 5 on the next day.
    game.tap("MoTa.saoDangMoTa");
    EXPECT_TRUE(game.sees("获得扫荡奖励星石"));
    EXPECT_TRUE(game.sees("欲望通行证：3张"));
    game.play(1.1);

    game.tap("MoTa.ciFuGo.open");
    game.tap("MoTa.choiceXingJieBuff", 2);
    EXPECT_EQ(player().moTa.ciFuBuff, 2);
    game.play(1.1);
    game.look("tower-blessings");
    game.tapLabel("清除赐福");
    EXPECT_EQ(player().moTa.ciFuBuff, 0);
    game.tap("MoTa.choiceXingJieBuff", 1);
    game.pressEscape();
    EXPECT_TRUE(game.sees("当前选择星界赐福:大地之血"));

    // The tower is left and opened again after the clock has moved on, and must then show the
    // passes refilled and the blessing gone.
    game.clock.set(game.clock.now().plusDays(1));
    game.tapLabel("修炼");
    game.tapLabel("魔塔");
    EXPECT_TRUE(game.sees("欲望通行证：5张"));
    EXPECT_TRUE(game.sees("当前选择星界赐福:无"));
}

TEST_F(TowerPlay, TheEndlessTowerIsClimbedAndSwept) {
    becomeClimber();
    held(Stock::adCards) = 1;
    game.tapLabel("魔塔");
    game.tapLabel("无尽之塔");
    game.tap("MoTaFight1.fight");
    climb();
    goBack();
    // Read before the sweep, which must add one fragment for each floor of the record: 40 won and
    // a best of 25 would read 65.
    const Long won = held(Stock::endlessFragments);
    ASSERT_GT(player().moTa.curMax1, 0);
    game.look("tower-endless");

    game.tap("MoTa.saoDangMoTa1");
    EXPECT_TRUE(game.sees("无尽通行证：3张"));
    EXPECT_TRUE(game.sees("无尽碎片 " + std::to_string(won + player().moTa.curMax1)));
}

TEST_F(TowerPlay, AVeteranLooksAtTheFiguresAndLeavesFromAnOffer) {
    becomeVeteran();
    player().playerData.Attack = player().playerData.maxHP = 123'456'789'012'345;
    player().moTa.curMax = 2345;
    game.tapLabel("魔塔");
    game.look("tower-desire-late");
    game.tap("MoTaFight.fight");
    climb();
    game.tapLabel("属性对比");
    game.pressEscape();
    // Leaving while the first offer is still open brings up a question, and the result then gives
    // floor 10.
    game.tapLabel("结束挑战");
    game.tap("MoTaFight.stopForce"); // The answer to the question.
    EXPECT_TRUE(game.sees("止步于10层"));
    goBack();
    EXPECT_TRUE(game.canTap("MoTaFight.fight"));
}

TEST_F(TowerPlay, EnterLeavesAFinishedDungeonAndNotARunningOne) {
    becomeVeteran();
    player().beiBaoLan.clear();
    game.tapLabel("世界");
    game.tapLabel("副本");
    game.tap("TeShuFight.fight", 1);
    game.pressEnter();
    EXPECT_TRUE(game.shown("FightScreen.zhanDouGo"));
    // The run counts as over once the list of exits is empty; from then on the Enter that did
    // nothing before closes the screen.
    ASSERT_TRUE(game.playUntil([&] { return game.rows("FightScreen.exits").empty(); }));
    game.pressEnter();
    EXPECT_FALSE(game.shown("FightScreen.zhanDouGo"));
    EXPECT_TRUE(game.canTap("TeShuFight.fight", 2));
}

TEST_F(TowerPlay, AllTenStagesOfEachDungeonAreCleared) {
    // Level 41 is too low for the fourth entry, which opens at 61, so the tap below must start no
    // fight and only name that level.
    player().playerData.jingJie = 41;
    game.tapLabel("世界");
    game.tapLabel("副本");
    game.look("dungeons");
    game.tap("TeShuFight.fight", 4);
    EXPECT_TRUE(game.sees("(61级)开放"));

    becomeVeteran();
    // Emptied so that the size checked at the end, 40, counts only what the four runs brought.
    player().beiBaoLan.clear();
    for (int area = 1; area <= 4; ++area) {
        game.tap("TeShuFight.fight", area);
        if (area == 1) {
            EXPECT_TRUE(game.sees("第1/10区域"));
            game.look("dungeon-fight");
        }
        ASSERT_TRUE(game.playUntil([&] { return game.rows("FightScreen.exits").empty(); }));
        game.settle();
        // Entries 1 and 2 lead to the first dungeon, 3 and 4 to the second.
        EXPECT_TRUE(game.sees(area <= 2 ? "已完成萦纡之森探索" : "已完成藏宝之地探索"));
        EXPECT_TRUE(game.sees("第10/10区域"));
        if (area == 4) game.look("dungeon-cleared");
        game.tap("FightScreen.close");
    }
    EXPECT_EQ(held(Stock::holyWater), 4000 + 15'000);
    EXPECT_EQ(player().beiBaoLan.size(), 15 + 25);
    game.look("dungeons-spent");
}

} // namespace
} // namespace morvane
