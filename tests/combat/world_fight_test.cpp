/*
 * Drives whole runs in the field through the game loop: rest, duel, reward, next duel, until the
 * character loses, leaves or reaches the deepest point. The tests start a run, let time pass, and
 * force an ending by setting a side's health to 0 and playing one step. They then read the log,
 * the result panel and the player's records. The running fight and the player are shared objects,
 * so references into them show what the run has changed.
 */
#include "attributes/world_player_init.h"
#include "combat/field/areas.h"
#include "combat/field/world_fight.h"
#include "combat/fight_screen.h"
#include "rules/titles.h"
#include "state/player_manager.h"
#include "support/test_game.h"
#include "support/veteran.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class FieldRun : public testing::Test {
protected:
    static WorldFight& mode() { return *WorldFight::single; }
    static Duel& duel() { return mode().duel(); }
    // Gives a reference, so that tests can set the progress as well as read it. An area outside
    // the record throws.
    static MaskedInt& progress(int area) {
        return player().worldData.gongLueRecord.at(static_cast<std::size_t>(area));
    }

    void step() { game.play(stepSeconds); }
    /// Plays up to the first steps of the first duel.
    void enter(int area) {
        mode().fight(area);
        // Longer than the rest before a duel, which ends between 0.25 and 0.35 s.
        game.play(0.4);
    }
    void winHere() {
        duel().monsterData.HP = 0;
        step();
    }
    void reachDeepestPoint(int area) {
        // A character of too low a realm can be felled by suppression before the duel, as happens
        // in area 30 below, and the run would end without the kill.
        player().playerData.jingJie = 5 * area;
        progress(area) = 100;
        enter(area);
        winHere();
    }

    std::string log() { return game.text("FightScreen.fightText"); }
    std::string outcome() { return game.text("ResultPanel.zhanDouShouYiShengFuText"); }
    std::string rewards() { return game.text("ResultPanel.zhanDouShouYiRewardText"); }

    TestGame game;
};

TEST_F(FieldRun, EachDuelFollowsARestAndMeetsAFreshCharacter) {
    mode().fight(1);
    game.play(0.25);
    EXPECT_EQ(log(), "");
    game.play(0.1);
    EXPECT_EQ(log(), "0s 前往区域深处···\n");

    // A wound that the next duel must not inherit: after the rest the health is checked to be full
    // again.
    duel().playerData.HP = 1;
    winHere();
    EXPECT_THAT(log(), HasSubstr("0s 战斗获胜\n获得星石x10\n"));
    EXPECT_EQ(game.text("FightScreen.gongLueText"), "攻略进度:1/100");
    game.play(0.4);
    EXPECT_EQ(log(), "0s 前往区域深处···\n");
    EXPECT_EQ(duel().playerData.HP, duel().playerData.maxHP);
    EXPECT_FALSE(game.shown("ResultPanel.zhanDouShouYiGo"));
}

TEST_F(FieldRun, TheRestKeepsTheCharactersSpeedAddForTheNextOpponentToSet) {
    enter(1);
    winHere();
    // A marker value that the rest either keeps, for the character, or sets to 0, for the
    // opponent. The first step of the next duel then works out both adds from the two sides'
    // speeds.
    duel().playerTimer.AttackTimingAdd = 0.6f;
    duel().monsterTimer.AttackTimingAdd = 0.6f;
    ASSERT_TRUE(game.playUntil([&] { return log() == "0s 前往区域深处···\n"; }, 1));
    EXPECT_EQ(duel().playerTimer.AttackTimingAdd, 0.6f);
    EXPECT_EQ(duel().monsterTimer.AttackTimingAdd, 0);

    step();
    Const rules(game.random);
    EXPECT_EQ(duel().playerTimer.AttackTimingAdd,
              rules.SuDuAddPlayer(duel().playerData, duel().monsterData, duel().area));
    EXPECT_EQ(duel().monsterTimer.AttackTimingAdd,
              rules.SuDuAddMonster(duel().monsterData, duel().playerData, duel().area));
}

TEST_F(FieldRun, ASetUpDuringADuelStopsTheRunAndClearsTheDuelButLeavesItOn) {
    enter(1);
    // Enough health to outlast the two seconds, so that the setup falls in the middle of a duel
    // with damage already counted.
    duel().monsterData.HP = duel().monsterData.maxHP = 1'000'000'000;
    game.play(2);
    ASSERT_THAT(duel().statistics.summary(), HasSubstr("普通攻击造成伤害"));

    mode().refreshWorldFight();
    EXPECT_FALSE(mode().enabled());
    EXPECT_FALSE(mode().running());
    EXPECT_EQ(duel().statistics.summary(), "");
    EXPECT_EQ(duel().playerTimer.AttackTimingStart + duel().playerTimer.AttackTimingAdd, 0);
    EXPECT_FALSE(game.shown("ResultPanel.zhanDouShouYiGo"));

    FightScreen::single->fightText.clear(); // So that only the next run's lines are read.
    mode().fight(1);
    game.play(0.4);
    // The opening line is missing while attacks are written, so the new run goes on with the duel
    // that was left on.
    EXPECT_THAT(log(), Not(HasSubstr("前往区域深处")));
    EXPECT_THAT(log(), HasSubstr("攻击"));
}

TEST_F(FieldRun, CultivationGoesOnBeneathTheFight) {
    enter(1);
    ASSERT_TRUE(game.playUntil([] { return player().playerData.Exp > 0; }, 6));
    EXPECT_EQ(game.message(), "10");
}

TEST_F(FieldRun, AStartDoesNothingDuringARunOrOutsideTheWorld) {
    for (const int area : {0, -1, 151, 999}) mode().fight(area);
    EXPECT_FALSE(game.shown("FightScreen.zhanDouGo"));

    // A start would set a progress of 101 back to 0, so the unchanged value shows that the second
    // call did nothing.
    progress(2) = 101;
    enter(1);
    const Data::MonsterData opponent = duel().monsterData;
    mode().fight(2);
    EXPECT_EQ(duel().monsterData, opponent);
    EXPECT_EQ(progress(2), 101);
}

TEST_F(FieldRun, ACharacterFelledBySuppressionBeforeTheDuelSimplyLoses) {
    // Takes away all but 3 of the character's total health, little enough for suppression to leave
    // 0 as soon as the fight is set up.
    player().playerData.maxHP -= WorldPlayerInit::single->playerAllAttribute().maxHP - 3;
    mode().fight(30);
    ASSERT_EQ(duel().playerData.HP, 0);
    game.play(0.4);
    EXPECT_FALSE(mode().running());
    EXPECT_EQ(outcome(), "战斗失败");
    EXPECT_TRUE(game.shown("FightScreen.playerBeiYaZhiGo"));
    EXPECT_FALSE(game.shown("FightScreen.monsterBeiYaZhiGo"));
}

TEST_F(FieldRun, TheDeepestKillIsPaidBeforeTheSaveAndThePanel) {
    reachDeepestPoint(1);
    EXPECT_THAT(log(), HasSubstr("0s 战斗获胜\n0s 已抵达起源-前线外围最深处\n获得星石x10\n"));
    EXPECT_EQ(outcome(), "战斗获胜");
    EXPECT_THAT(rewards(), HasSubstr("星石x10\n"));

    // What is read after the launch comes from the save, so the reward, the opened area and the
    // progress must all have been in it.
    game.kill();
    game.launch();
    EXPECT_EQ(player().money.xingShi, 10);
    EXPECT_EQ(player().worldData.maxAreaRecord, 2);
    EXPECT_EQ(progress(1), 101);
    mode().fight(1);
    // Starting an area that was finished at 101 begins its progress again from 0.
    EXPECT_EQ(progress(1), 0);
}

TEST_F(FieldRun, OnlyTheNewestAreaAndChapterOpenAnother) {
    struct Case {
        int area, areasBefore, chaptersBefore, areasAfter, chaptersAfter;
    };
    Data::WorldData& world = player().worldData;
    // Area 10 closes its chapter and opens area 11 and chapter 2, but not when area 15 is already
    // open. Area 150 opens 151 without a sixth chapter. Area 130 comes last because it alone
    // grants the title, which is checked to be missing at the start of every round.
    for (const Case& each : {Case{9, 9, 1, 10, 1}, Case{10, 10, 1, 11, 2}, Case{10, 15, 2, 15, 2},
                             Case{30, 30, 3, 31, 4}, Case{150, 150, 5, 151, 5}, Case{130, 130, 4, 131, 5}}) {
        EXPECT_FALSE(player().chengJiu.list[achievementSlot(Title::demonHunter)]);
        world.maxAreaRecord = each.areasBefore;
        world.maxMapRecord = each.chaptersBefore;
        reachDeepestPoint(each.area);
        EXPECT_EQ(world.maxAreaRecord, each.areasAfter) << each.area;
        EXPECT_EQ(world.maxMapRecord, each.chaptersAfter) << each.area;
    }
    EXPECT_TRUE(player().chengJiu.list[achievementSlot(Title::demonHunter)]);
    EXPECT_THAT(log(), HasSubstr("已抵达无尽陌路-恶魔领域第100层最深处"));
}

TEST_F(FieldRun, ThreeEndingsInOneStepFillThePanelOnceWithTheKill) {
    for (const auto& [before, title] : {std::pair{5, "战斗失败"}, std::pair{100, "战斗获胜"}}) {
        progress(1) = before;
        enter(1);
        // The time limit, the character's fall and the kill now meet in one step. All three write
        // their lines in that order, and the kill still counts for progress and reward. The title
        // depends on where the run stood: from 5 it is a loss, from 100 the kill reaches the
        // deepest point and it is a win.
        duel().fightTime = 80;
        duel().playerData.HP = 0;
        winHere();
        EXPECT_THAT(log(), HasSubstr("80s 战斗超过80s战斗失败\n80s 战斗失败\n80s 战斗获胜\n"));
        EXPECT_EQ(progress(1), before + 1);
        EXPECT_EQ(outcome(), title);
        // Filling the panel empties the tally behind it, so a second filling would show x0 here.
        EXPECT_THAT(rewards(), HasSubstr("星石x10\n"));
        EXPECT_FALSE(mode().running());
    }
}

TEST_F(FieldRun, LeavingKeepsOrGivesUpTheProgressButNotOnceTheRunHasEnded) {
    enter(1);
    winHere();
    // Leaving with 1 keeps the progress; with 0, further down, it is set back to 0 and the run
    // counts as lost. The two calls after this one find the run already ended and must change
    // neither progress nor panel.
    game.call("FightScreen.takeExit", 1);
    mode().stopForce();
    game.call("FightScreen.close");
    EXPECT_EQ(progress(1), 1);
    EXPECT_THAT(rewards(), HasSubstr("星石x10\n"));

    enter(1);
    game.call("FightScreen.close");
    EXPECT_FALSE(mode().running());
    EXPECT_EQ(progress(1), 1);

    enter(1);
    game.call("FightScreen.takeExit", 0);
    EXPECT_EQ(progress(1), 0);
    EXPECT_EQ(outcome(), "战斗失败");
}

TEST_F(FieldRun, TheBasesAreCappedBeforeTheFirstAction) {
    player().playerData.suDuJiShu = 1'000'000;
    game.random.luck = ScriptedRandom::Luck::highest;
    enter(1);
    game.call("FightScreen.seeAtt");
    EXPECT_EQ(game.text("FightScreen.seeMonsterSuDuJiShuText"), "速度基数:6");
    // The million is capped at 24, four times the opponent's 6.
    EXPECT_EQ(game.text("FightScreen.seePlayerSuDuJiShuText"), "速度基数:24");
}

TEST_F(FieldRun, AnOverlongLogIsEmptiedButNeverWithTheOutcomeInIt) {
    TextLog& text = FightScreen::single->fightText;
    // Fills the log to exactly 15'000 characters; it must not be longer already, or the difference
    // would be no valid length.
    const auto fillLog = [&] { text.append(std::string(15'000 - text.length(), '.')); };
    enter(1);
    fillLog();
    step();
    EXPECT_EQ(text.length(), 15'000U);
    // 15'000 is still allowed, and this one character more has the next step empty the log.
    text.append(".");
    step();
    EXPECT_EQ(text.length(), 0U);

    // The lines of the defeat now push the log past its limit, yet they must stay readable.
    fillLog();
    duel().playerData.HP = 0;
    game.play(1);
    EXPECT_THAT(log(), EndsWith("战斗失败\n"));
}

TEST_F(FieldRun, EveryAreaCanBeFoughtToAnEnd) {
    becomeVeteran();
    player().chongWu.yongYouBB = true;
    player().chongWuData = {
        .name = "兔", .Lv = 50, .chengZhang = 0.01f, .moFa = {1, 3, 4}, .zhuanShuMoFa = 2};
    for (int area = 1; area <= areaCount; ++area) {
        // Close to the end, so that each of the many runs stays short.
        progress(area) = 99;
        enter(area);
        // Leaves room for two duels of 80 s, the time at which a duel is lost, and the rests
        // around them.
        ASSERT_TRUE(game.playUntil([] { return !mode().running(); }, 170)) << area;
        EXPECT_EQ(game.text("FightScreen.areaText"), areaName(area));
        EXPECT_EQ(game.shown("FightScreen.xingHongGo"), area > 130);
        EXPECT_THAT(log(), testing::AnyOf(HasSubstr("最深处"), HasSubstr("战斗失败"))) << area;
    }
}

} // namespace
} // namespace morvane
