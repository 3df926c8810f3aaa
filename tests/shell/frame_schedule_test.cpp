// When the window steps the game: the schedule's waits, the game's next due step in each state that sets it,
// and a game stepped by the schedule, which plays as one stepped at every frame.
#include "combat/field/world_fight.h"
#include "shell/frame_schedule.h"
#include "state/player_manager.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace morvane {
namespace {

constexpr double never = Component::never;
constexpr double step = f64(stepSeconds);

TEST(FrameSchedule, WaitsForTheGamesNextDueStepWithinAFrameAndAStillScreensSecond) {
    struct Case {
        double secondsUntilDue;
        int milliseconds;
    };
    const Case cases[]{{0, 33},      {-1, 33},       {std::numeric_limits<double>::quiet_NaN(), 33},
                       {0.0001, 1},  {0.012, 12},    {0.0121, 13},
                       {0.1, 100},   {0.25, 250},    {0.2501, 251},
                       {1, 1000},    {1.0001, 1000}, {4.9, 1000},
                       {never, 1000}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.secondsUntilDue);
        FrameSchedule schedule;
        EXPECT_EQ(schedule.afterFrame(each.secondsUntilDue), each.milliseconds);
    }
}

TEST(FrameSchedule, ATapTakesEveryStepAsItFallsDueForThirtyFrames) {
    FrameSchedule schedule;
    EXPECT_EQ(schedule.afterTap(), 5);
    for (int frame = 1; frame < 30; ++frame) EXPECT_EQ(schedule.afterFrame(never), 5) << frame;
    EXPECT_EQ(schedule.afterFrame(never), 1000);
    EXPECT_EQ(schedule.afterFrame(0), 33);
    EXPECT_EQ(schedule.afterTap(), 5);
    EXPECT_EQ(schedule.afterFrame(0), 5);
}

TEST(GameDue, TheHomePageIsDueWhenItsGainGoesAndAtTheNextTickAndAFightAtEveryFrame) {
    TestGame game;
    const Long before = player().playerData.Exp;
    ASSERT_TRUE(game.playUntil([&] { return player().playerData.Exp > before; }, 6));
    EXPECT_NEAR(game.game().secondsUntilDue(), 1, step); // The gain floats for a second.
    game.play(1.5);
    EXPECT_NEAR(game.game().secondsUntilDue(), 3.5, 2 * step);

    game.engine().timeScale = 0; // A frozen game has nothing of its own to do on time.
    EXPECT_EQ(game.game().secondsUntilDue(), never);
    game.engine().timeScale = 1;

    game.call("WorldFight.fight", 1);
    for (int steps = 0; steps < 90; ++steps) {
        game.play(stepSeconds);
        ASSERT_EQ(game.game().secondsUntilDue(), 0) << steps; // The rest before the duel too.
    }
    game.call("FightScreen.close");
    game.play(2);
    EXPECT_GT(game.game().secondsUntilDue(), 0);
}

TEST(GameDue, ATimeScaleStretchesTheWaitForTheTick) {
    TestGame game;
    const Long before = player().playerData.Exp;
    ASSERT_TRUE(game.playUntil([&] { return player().playerData.Exp > before; }, 6));
    game.play(1.5);
    game.engine().timeScale = 2;
    EXPECT_NEAR(game.game().secondsUntilDue(), 3.5 / 2, step);
}

// A pause is paid apart, by the time away. A window that keeps planning its frames meanwhile earns no steps
// for it: a resume catches up what a slow frame does.
TEST(GameDue, AResumeAfterAPlannedSleepCatchesUpNoMoreThanASlowFrame) {
    TestGame game;
    const Long before = player().playerData.Exp;
    ASSERT_TRUE(game.playUntil([&] { return player().playerData.Exp > before; }, 6));
    game.play(0.5);
    const float shown = game.widget("XiuLian.ExpSlider").state().value;
    game.game().willFrameIn(1);
    game.clock.advance(0.2);
    game.game().pause();
    for (int frame = 0; frame < 3; ++frame) {
        game.clock.advance(1);
        game.game().frame();
        game.game().willFrameIn(1);
    }
    game.game().resume();
    game.game().frame();
    const double secondsPlayed = f64(game.widget("XiuLian.ExpSlider").state().value - shown) * 5;
    EXPECT_NEAR(secondsPlayed, 0.5, 2 * step);
}

struct Played {
    Long experience;
    Long stones;
    std::string fightLog;
    int framesAtHome;
};

/// A minute of play, driven as the window drives it: the home page, then a fight from a tap at 30 s. A tap is
/// preceded by the steps that fell due, as the window takes them before it hands on a tap, and the game is
/// told of each wait.
Played playAMinute(bool bySchedule) {
    constexpr double tapAt = 30.008;
    constexpr double end = 60.004;
    TestGame game;
    FrameSchedule schedule;
    Played played{};
    double now = 0;
    int wait = FrameSchedule::frameMilliseconds;
    const auto frameAt = [&](double time) {
        game.clock.advance(time - now);
        now = time;
        game.game().frame();
        if (time < tapAt) ++played.framesAtHome;
    };
    while (now < end) {
        const double next = now + wait / 1000.0;
        if (now < tapAt && next >= tapAt) {
            frameAt(tapAt);
            game.call("WorldFight.fight", 1);
            wait = bySchedule ? schedule.afterTap() : FrameSchedule::frameMilliseconds;
            game.game().willFrameIn(wait / 1000.0);
            continue;
        }
        frameAt(std::min(next, end));
        wait = bySchedule ? schedule.afterFrame(game.game().secondsUntilDue())
                          : FrameSchedule::frameMilliseconds;
        game.game().willFrameIn(wait / 1000.0);
    }
    played.experience = player().playerData.Exp;
    played.stones = player().money.xingShi;
    played.fightLog = game.text("FightScreen.fightText");
    return played;
}

TEST(FrameSchedule, AGameSteppedByItPlaysAsOneSteppedAtEveryFrame) {
    const Played everyFrame = playAMinute(false);
    const Played scheduled = playAMinute(true);
    EXPECT_EQ(scheduled.experience, everyFrame.experience);
    EXPECT_GT(scheduled.stones, 0);
    EXPECT_EQ(scheduled.stones, everyFrame.stones);
    EXPECT_NE(scheduled.fightLog, "");
    EXPECT_EQ(scheduled.fightLog, everyFrame.fightLog);
    // Half a minute on the home page takes little more than a frame a second in place of thirty.
    EXPECT_GT(everyFrame.framesAtHome, 900);
    EXPECT_LT(scheduled.framesAtHome, 30 * 2);
}

} // namespace
} // namespace morvane
