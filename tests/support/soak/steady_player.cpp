/*
 * Plays a character day by day through the screen, by a fixed routine instead of chance.
 * `liveUntil` passes the days and checks the record after each, and a full evening runs through
 * the pages in a set order. Each page is reached from home by `visit`, optional steps go through
 * `tapIfOffered`, and fights are played out by `watchTheFight`. Assertions here do not throw, so a
 * failure ends only the function it occurs in, and the run stops before the next day.
 */
#include "support/soak/steady_player.h"

#include "combat/fight_screen.h"
#include "state/player_manager.h"
#include "support/soak/record_checks.h"
#include "support/soak/screen_moves.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

constexpr std::string_view home = "Main.xiuLianObj";

/// Keen at first, and later once a week. On the other days the machine only wakes for the breakthroughs.
bool hasAnEvening(int dayOfLife) {
    // Of the first ten days, 0, 1, 2, 3 and 7 have an evening.
    return dayOfLife < 4 || dayOfLife % 7 == 0;
}

int newestArea() {
    return player().worldData.maxAreaRecord;
}

} // namespace

int SteadyPlayer::liveUntil(const std::function<bool()>& done, int mostDays) {
    int days = 0;
    // `done` is asked before each day, so a goal already met returns 0. A result of `mostDays`
    // does not tell whether the goal was reached on the last day or missed.
    for (; days < mostDays && !done() && !testing::Test::HasFailure(); ++days) {
        if (hasAnEvening(days)) {
            game_.restart(day);
            spendAnEvening();
        } else {
            game_.clock.advance(day);
            // One frame lets the running game take in the day that has passed before the
            // breakthroughs are tried.
            game_.game().frame();
            breakThrough();
        }
        expectNothingOverdrawn();
        expectRoundTrip();
    }
    return days;
}

void SteadyPlayer::beReborn() {
    ASSERT_TRUE(visit("转生"));
    game_.tap("ZhuanSheng.askRebirth");
    game_.tap("ZhuanSheng.zhuanSheng");
}

void SteadyPlayer::spendAnEvening() {
    signIn();
    breakThrough();
    // Crafting comes before unpacking, so that new swords and pills are put to use the same
    // evening, before the fights.
    craft();
    unpack();
    study();
    raiseThePet();
    fightInTheNewestArea();
    goOnExpedition();
    climbTheTower();
}

void SteadyPlayer::signIn() {
    visit("签到");
    game_.tap("Sign.OnSignClick");
}

void SteadyPlayer::breakThrough() {
    goHome();
    // The short play before each try gives the screen time to offer the next breakthrough; the
    // loop ends when none is offered.
    for (game_.play(0.05); tapIfOffered("XiuLian.LvUp");) game_.play(0.05);
}

// A common sword while the bar has room, and the plainest pills of attack, defence and health.
void SteadyPlayer::craft() {
    if (player().zhuangBeiLan.size() < 10) {
        visit("合成");
        game_.tap("HeCheng.choice", 1001);
        game_.tap("HeCheng.heCheng");
    }
    visit("炼丹");
    for (const int recipe : {1001, 1002, 1003}) {
        game_.tap("LianDan.choice", recipe);
        game_.tap("LianDan.lianDan10");
        game_.pressEscape();
    }
}

// From the last cell, so that using an item up moves none that is still to come.
void SteadyPlayer::unpack() {
    visit("背包");
    game_.tap("BeiBao.softBeiBao");
    for (int cell = static_cast<int>(player().beiBaoLan.size()) - 1; cell >= 0; --cell) {
        game_.tap("BeiBao.detailedAttributeForBeiBaoLan", cell);
        for (const char* use : {"BeiBao.zhuangBei", "BeiBao.fuYong", "BeiBao.xueXi"}) tapIfOffered(use);
        // Using an item may already have closed its details, and Esc would then act on the page
        // itself.
        if (game_.shown("BeiBao.detailedeDisplayGO")) game_.pressEscape();
    }
}

void SteadyPlayer::study() {
    if (!visit("天赋")) return;
    game_.tap("WenDao.caiLiao", 505);
    game_.tap("WenDao.upLv");
    visit("术法");
    game_.tap("ShuFa.seeMore", 3000);
    tapIfOffered("ShuFa.xueXi");
}

void SteadyPlayer::raiseThePet() {
    if (!visit("宠物")) return;
    // With a pet, the evening's work is feeding; without one, the first entry among the eggs is
    // hatched.
    if (player().chongWu.yongYouBB) return game_.tapLabel("全部喂食");
    game_.tapLabel("宠物蛋");
    game_.tap("ChongWu.detailedAttributeForBeiBaoLan", 0);
    game_.tapLabel("孵化");
}

// Onward for as long as the character wins, but only for an evening.
void SteadyPlayer::fightInTheNewestArea() {
    // A second run follows only if the first opened a new area. From area 15, a win that opens 16
    // leads to a fight there, and a defeat leaves 15 the newest and ends the loop.
    for (int runs = 0, area = 0; runs < 2 && area != newestArea(); ++runs) {
        area = newestArea();
        visit("世界");
        game_.tap("World.openChapter", player().worldData.maxMapRecord.get());
        game_.tap("WorldFight.fight", area);
        watchTheFight();
    }
}

void SteadyPlayer::goOnExpedition() {
    visit("神游");
    tapIfOffered("ResultPanel.close");
    if (tapIfOffered("ShenYou.choice", 1))
        game_.tap("ShenYou.saoDang50");
    else if (tapIfOffered("ShenYouFight.fight", 1))
        watchTheFight();
}

void SteadyPlayer::climbTheTower() {
    // Climbs only while `curMax` is still 0.
    if (!visit("魔塔") || player().moTa.curMax > 0) return;
    game_.tap("MoTaFight.fight");
    // The run halts at each choice of a buff. The free one is taken while the record is below 20,
    // after which the challenge is ended.
    for (watchTheFight(); game_.shown("BuffChoice.buffGo"); watchTheFight())
        game_.tapLabel(player().moTa.gongLueRecord < 20 ? "免费领取" : "结束挑战");
}

bool SteadyPlayer::visit(std::string_view entry) {
    goHome();
    game_.tapLabel(entry);
    // If home is still in front after the tap, the page did not open.
    return frontName(game_) != home;
}

void SteadyPlayer::goHome() {
    game_.settle();
    for (int presses = 0; presses < 8 && frontName(game_) != home; ++presses) game_.pressEscape();
    ASSERT_EQ(frontName(game_), home);
}

bool SteadyPlayer::tapIfOffered(std::string_view action, std::optional<int> argument) {
    const bool offered = game_.canTap(action, argument);
    if (offered) game_.tap(action, argument);
    return offered;
}

void SteadyPlayer::watchTheFight() {
    const auto pauses = [this] {
        // A choice of a buff has to count as a pause, because the run is still on and would wait
        // for it until the time limit.
        return !FightScreen::single->runIsOn() || game_.shown("BuffChoice.buffGo");
    };
    EXPECT_TRUE(game_.playUntil(pauses, 7200)) << "A fight does not end";
}

} // namespace morvane
