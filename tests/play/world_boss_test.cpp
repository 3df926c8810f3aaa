/*
 * Takes the world boss event through its panel against a test service: its dates and hours, the
 * tries, the claims and the boards. The fixture starts the game at noon on the first day, and
 * tests move the clock from there. Tries are open before 20:00 and claims from 20:00 on, so a test
 * that needs both fights first, moves the clock and then claims. What was done today lives in the
 * player record beside the times of its last refresh, and some tests write it there instead of
 * fighting.
 */
#include "platform/names.h"
#include "platform/text.h"
#include "state/player_manager.h"
#include "support/test_client.h"
#include "support/veteran.h"
#include "support/window/play_driver.h"
#include "worldboss/bosses.h"
#include "worldboss/event_calendar.h"
#include "worldboss/siege_day.h"
#include "worldboss/world_boss_fight.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using testing::ElementsAre;

class WorldBossEvent : public testing::Test {
protected:
    WorldBossEvent() { game.getStarted(); }

    // Counts hours from midnight of the event's first day and may run past 24: 21 is the first
    // evening, 36 the second noon and 45 the second evening at nine.
    void setTime(double hours) { game.clock.set(eventStart().date().plusHours(hours)); }
    // Waits for the service's answers as well, so that what a test reads next does not depend on
    // when they arrive.
    void openPanel() {
        game.tapLabel("世界Boss");
        game.awaitAnswers();
    }
    // Succeeds only if the exact message of success comes within the short time allowed; a refusal
    // shows another text and so gives false.
    bool claims(int boss) {
        game.play(1);
        game.tap("WorldBoss.getReward", boss);
        return game.playUntil([&] { return game.message() == "攻坚奖励领取成功"; }, 1);
    }

    /// Gives the phases that the screen has shown.
    std::vector<std::string> fightOut(int boss, std::string_view picture) {
        game.tap("WorldBossFight.fight", boss);
        game.play(0.4);
        std::vector<std::string> phases;
        // The condition is asked again and again while the fight runs, so it also serves to watch
        // the marker. A title is added only when it differs from the last one, which lists a phase
        // once however long it stays on screen.
        game.playUntil([&] {
            const std::string& phase = game.rows("FightScreen.markers").at(0).title;
            if (phases.empty() || phases.back() != phase) phases.push_back(phase);
            return !WorldBossFight::single->running();
        });
        game.look(picture);
        game.tapLabel("返回");
        game.awaitAnswers();
        return phases;
    }

    // Declared before the driver, which is built from it: members are made in this order and
    // destroyed in reverse, so the service outlives the game.
    TestService service;
    // The event lies years before the test world's usual date, and the game's count of days never goes back.
    PlayDriver game{service, eventStart().date().plusHours(12)};
};

TEST_F(WorldBossEvent, IsClosedOutsideItsDates) {
    player().playerData.jingJie = 41;
    // A stopped service sends no lines, so the board opened below can only say that it has none.
    service.condition = TestService::Condition::stopped;
    game.clock.set(eventEnd().plusDays(1));
    openPanel();
    EXPECT_TRUE(game.sees("活动已结束"));
    game.look("world-boss-closed");
    game.tap("WorldBossFight.fight", cloneBoss);
    EXPECT_TRUE(game.sees("暂未开放"));
    game.play(1);
    game.tap("WorldBoss.openGongJianBang", cloneBoss);
    EXPECT_TRUE(game.sees("尚未取得榜单"));
    game.look("world-boss-board-empty");
}

// A claim that the backpack would refuse is not shown as one to be had.
TEST_F(WorldBossEvent, ACardSaysWhatAClaimWaitsFor) {
    player().playerData.jingJie = 41;
    setTime(21);
    // Dates the tries written next as today's. With a refresh time from an earlier day they would
    // belong to a day that is over, and there would be nothing to claim.
    player().worldData.worldBossRefreshTime = player().worldData.worldBossRewardRefreshTime =
        game.clock.now();
    triesToday(cloneBoss) = triesToday(sharedBoss) = 1;
    // With 63 entries the backpack has fewer than the 2 free places that a claim asks for.
    player().beiBaoLan.resize(63);
    openPanel();
    EXPECT_TRUE(game.sees("奖励待领取，请预留背包2格"));
    EXPECT_TRUE(game.looksOff("WorldBoss.getReward", cloneBoss));
    game.look("world-boss-no-room");
}

// Before eight the board shows the lines that an earlier evening brought, which may lack the player's own.
TEST_F(WorldBossEvent, ABoardKeptFromAnEarlierEveningSaysOnlyWhatItLacks) {
    player().playerData.jingJie = 41;
    // Fills the kept lines with rivals only, so that the player's own line is the one thing
    // lacking. Names count from 0 and seconds from 1, which makes the last line 对手9 with 10s.
    for (int place = 0; place < 10; ++place)
        player().paiHangBang.gongJianMsg.at(static_cast<std::size_t>(place)) =
            shownName(formatted("对手{0}", place)) + formatted(":100%({0}s)", place + 1);
    setTime(10);
    openPanel();
    game.tap("WorldBoss.openGongJianBang", cloneBoss);
    game.awaitAnswers();
    EXPECT_TRUE(game.sees("对手9"));
    EXPECT_TRUE(game.sees(":100%(10s)"));
    EXPECT_FALSE(game.sees("尚未取得榜单"));
    EXPECT_TRUE(game.sees("暂无你的成绩"));
    game.look("world-boss-board-kept");
}

// A try or a claim looks switched off exactly when a tap on it can only bring a refusal: by the hour, the
// event's dates and what has been done today, a day whose reset has not run yet being a new day.
TEST_F(WorldBossEvent, ItsTriesAndClaimsLookSwitchedOffWheneverATapCanOnlyRefuse) {
    // One moment and what was done before it. Each refusal text does two jobs: if it is not empty
    // the control must look switched off, and a tap on it must bring exactly that message.
    struct Case {
        const char* what;
        DateTime when;
        DateTime doneOn; ///< When the bosses were tried, and perhaps claimed.
        bool tried, claimed;
        const char* tryRefusal; ///< Empty where the try is open.
        const char* claimRefusal;
    };
    const DateTime day = eventStart().date().plusDays(2);
    constexpr const char* closed = "暂未开放";
    constexpr const char* evening = "当前不在00:00:00-20:00:00时间段内无法进行挑战";
    constexpr const char* morning = "领奖时间段为20:00:00-23:59:59";
    // Hours run on from midnight of the chosen day: 34 is ten in the morning a day later, and 68.5
    // is half past eight in the evening two days later. In those rows the try and the claim are
    // still marked as done, but on an earlier day, so they must not count: the morning opens the
    // try again, and the evening says that today has seen no try.
    const std::vector<Case> cases{
        {"before the event", eventStart().plusDays(-1), {}, false, false, closed, morning},
        {"morning", day.plusHours(10), {}, false, false, "", morning},
        {"morning, tried", day.plusHours(10), day.plusHours(9), true, false, "挑战次数已达上限", morning},
        {"evening", day.plusHours(20.5), {}, false, false, evening, "今日未参与攻坚战"},
        {"evening, tried", day.plusHours(20.5), day.plusHours(9), true, false, evening, ""},
        {"evening, claimed", day.plusHours(20.5), day.plusHours(20.2), true, true, evening,
         "今日已领取攻坚奖励了"},
        {"a day later", day.plusHours(34), day.plusHours(20.2), true, true, "", morning},
        {"days later, evening", day.plusHours(68.5), day.plusHours(20.2), true, true, evening,
         "今日未参与攻坚战"},
        {"the last evening", eventEnd().plusHours(-3), eventEnd().plusHours(-13), true, false, evening, ""},
        {"after the event",
         eventEnd().plusHours(-3).plusDays(1),
         {},
         false,
         false,
         closed,
         "今日未参与攻坚战"},
    };
    player().playerData.jingJie = 41;
    game.clock.set(day.plusHours(10));
    // Opened once for all cases, so the cards must follow the clock and the record while the panel
    // stays open.
    openPanel();
    for (const Case& c : cases) {
        Data::WorldData& record = player().worldData;
        // Set to the hour of the deeds, not to that of the case, which leaves it to the game to
        // notice that a new day has begun.
        record.worldBossRefreshTime = record.worldBossRewardRefreshTime = c.doneOn;
        for (const int boss : {cloneBoss, sharedBoss}) {
            triesToday(boss) = c.tried ? 1 : 0;
            claimedToday(boss) = c.claimed;
        }
        game.clock.set(c.when);
        game.play(1);
        for (const int boss : {cloneBoss, sharedBoss}) {
            SCOPED_TRACE(formatted("{0}, boss {1}", c.what, boss));
            // The first character of a text is zero only when the text is empty, so this compares
            // the look with whether a refusal is expected.
            EXPECT_EQ(game.looksOff("WorldBossFight.fight", boss), *c.tryRefusal != 0);
            EXPECT_EQ(game.looksOff("WorldBoss.getReward", boss), *c.claimRefusal != 0);
            EXPECT_FALSE(game.looksOff("WorldBoss.openGongJianBang", boss));
        }
        // Taps come after the looks of both bosses have been checked, and only where a refusal is
        // due. Thus no case should start a fight or take a reward, which would change the record
        // for the checks after it.
        for (const int boss : {cloneBoss, sharedBoss}) {
            SCOPED_TRACE(formatted("{0}, boss {1}", c.what, boss));
            if (*c.tryRefusal) {
                game.tap("WorldBossFight.fight", boss);
                EXPECT_EQ(game.message(), c.tryRefusal);
                game.play(1);
            }
            if (*c.claimRefusal) {
                game.tap("WorldBoss.getReward", boss);
                EXPECT_EQ(game.message(), c.claimRefusal);
                game.play(1);
            }
        }
    }
}

TEST_F(WorldBossEvent, AVeteranFightsBothBossesAndClaimsUpToTheKill) {
    becomeVeteran();
    player().playerData.Attack = 4'000'000;
    player().playerData.maxHP = 90'000'000'000;
    service.command({"reset-boss", "8000000000"});
    // A second player on the same service, whose saved record puts another name on both boards.
    TestClient rival(service);
    rival.saveRecord({{"userName", "独孤求败者"},
                      {"ChengHao", "<color=#CA3E80>[(3阶)深渊伯爵征服者]</color>"},
                      {"Lv", 99},
                      {"Day", 500},
                      {"worldBossPersent", 64},
                      {"worldBossKillTime", 80.01234f},
                      {"worldBoss2Dmg", Long{999'999'999'999'999}}});
    setTime(12);
    openPanel();
    EXPECT_TRUE(game.sees("8000000000/8000000000"));
    game.look("world-boss");
    EXPECT_THAT(fightOut(cloneBoss, "world-boss-clone"), ElementsAre("一阶段", "二阶段", "三阶段"));
    // Raised between the two tries; the one on the shared boss must pass through four phases where
    // the clone showed three.
    player().playerData.Attack = 22'000'000;
    EXPECT_THAT(fightOut(sharedBoss, "world-boss-shared"),
                ElementsAre("一阶段", "二阶段", "三阶段", "四阶段"));
    // The panel shows at once what the try has left, as it would when opened again.
    const std::string left = game.text("WorldBossFight.sharedHealthText");
    EXPECT_NE(left, "8000000000/8000000000");
    game.pressEscape();
    openPanel();
    EXPECT_EQ(game.text("WorldBossFight.sharedHealthText"), left);

    setTime(21);
    // The clone's board gives a percentage and a time, so the player's full 100% is part of the
    // text looked for. On the shared boss's board only the name is checked, as the figure depends
    // on the fight.
    for (const auto& [boss, ownLine] : {std::pair{cloneBoss, "云游子:100%("}, {sharedBoss, "云游子:"}}) {
        game.tap("WorldBoss.openGongJianBang", boss);
        game.awaitAnswers();
        EXPECT_TRUE(game.sees(ownLine) && game.sees("独孤求败者:"));
        game.look(formatted("world-boss-board-{0}", boss));
        game.pressEscape();
    }
    EXPECT_TRUE(claims(cloneBoss));
    game.look("world-boss-evening");
    EXPECT_TRUE(claims(sharedBoss));
    // Taking part and claiming are not enough for this entry; it must be set by the end of the
    // test, after the kill.
    EXPECT_FALSE(player().chengJiu.list[0]);

    setTime(36);
    game.pressEscape();
    openPanel();
    // Five times the whole health that the boss was reset to, for the try that is to finish it.
    // The new day has opened that try, and its reward again waits for the evening.
    player().playerData.Attack = 40'000'000'000;
    fightOut(sharedBoss, "world-boss-kill");
    setTime(45);
    EXPECT_TRUE(claims(sharedBoss));
    game.pressEscape();
    game.tapLabel("称号");
    EXPECT_TRUE(game.sees("深渊伯爵征服者") && game.sees("先锋骑士团"));
    EXPECT_TRUE(player().chengJiu.list[0] && player().chengJiu.list[1]);
}

} // namespace
} // namespace morvane
