#include "platform/text.h"
#include "state/player_manager.h"
#include "support/test_client.h"
#include "support/veteran.h"
#include "support/window/play_driver.h"
#include "worldboss/bosses.h"
#include "worldboss/event_calendar.h"
#include "worldboss/world_boss_fight.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using testing::ElementsAre;

class WorldBossEvent : public testing::Test {
protected:
    WorldBossEvent() { game.getStarted(); }

    void setTime(double hours) { game.clock.set(eventStart().date().plusHours(hours)); }
    void openPanel() {
        game.tapLabel("世界Boss");
        game.awaitAnswers();
    }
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

    TestService service;
    PlayDriver game{service};
};

TEST_F(WorldBossEvent, IsClosedOutsideItsDates) {
    player().playerData.jingJie = 41;
    service.condition = TestService::Condition::stopped;
    game.clock.set(eventEnd().plusDays(1));
    openPanel();
    EXPECT_TRUE(game.sees("活动已结束"));
    game.look("world-boss-closed");
    game.tap("WorldBossFight.fight", cloneBoss);
    EXPECT_TRUE(game.sees("暂未开放"));
    game.play(1);
    game.tap("WorldBoss.openGongJianBang", cloneBoss);
    game.look("world-boss-board-empty");
}

TEST_F(WorldBossEvent, ItsTriesAndClaimsLookSwitchedOffOutsideItsDates) {
    player().playerData.jingJie = 41;
    game.clock.set(eventEnd().plusHours(-3));
    openPanel();
    for (const DateTime when :
         {eventStart().plusDays(-1), eventEnd().plusHours(-3), eventEnd().plusDays(1)}) {
        game.clock.set(when);
        game.play(1);
        const bool over = when < eventStart() || when > eventEnd();
        for (const int boss : {cloneBoss, sharedBoss}) {
            SCOPED_TRACE(formatted("{0} {1}", over, boss));
            EXPECT_EQ(game.looksOff("WorldBossFight.fight", boss), over);
            EXPECT_EQ(game.looksOff("WorldBoss.getReward", boss), over);
            EXPECT_FALSE(game.looksOff("WorldBoss.openGongJianBang", boss));
        }
    }
    game.tap("WorldBoss.getReward", sharedBoss);
    EXPECT_EQ(game.message(), "领奖时间段为20:00:00-23:59:59");
    game.play(1);
    game.tap("WorldBossFight.fight", sharedBoss);
    EXPECT_EQ(game.message(), "暂未开放");
}

TEST_F(WorldBossEvent, AVeteranFightsBothBossesAndClaimsUpToTheKill) {
    becomeVeteran();
    player().playerData.Attack = 4'000'000;
    player().playerData.maxHP = 90'000'000'000;
    service.command({"reset-boss", "8000000000"});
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
    player().playerData.Attack = 22'000'000;
    EXPECT_THAT(fightOut(sharedBoss, "world-boss-shared"),
                ElementsAre("一阶段", "二阶段", "三阶段", "四阶段"));

    setTime(21);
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
    EXPECT_FALSE(player().chengJiu.list[0]);

    setTime(36);
    game.pressEscape();
    openPanel();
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
