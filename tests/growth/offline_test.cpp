#include "support/saving.h"
#include "support/test_game.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace morvane {
namespace {

TEST(OfflineEarnings, AStartPaysWholeTicksAndFightsUpToADay) {
    struct Case {
        double seconds;
        int fightsBefore;
        Long ticks;
        int fights;
        std::string_view time;
    };
    constexpr double century = 36500 * 86400.0;
    const Case cases[]{{4.9, 0, 0, 0, ""},
                       {-century, 3, 0, 3, ""},
                       {5, 3, 1, 3, "离线时长:0时0分5秒"},
                       {254, 700, 50, 702, "离线时长:0时4分14秒"},
                       {250, 863, 50, 864, "离线时长:0时4分10秒"},
                       {86399, 0, 17279, 863, "离线时长:23时59分59秒"},
                       {108061, 0, 17280, 864, "离线时长:30时1分1秒"},
                       {century, 0, 17280, 864, "离线时长:876000时0分0秒"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.seconds);
        TestGame game;
        player().liXianFightCnt = each.fightsBefore;
        game.close();
        if (each.seconds > 0)
            game.clock.advance(each.seconds);
        else
            game.clock.set(game.clock.now().plusSeconds(each.seconds));
        game.launch();
        EXPECT_EQ(player().playerData.Exp, 10 * each.ticks);
        EXPECT_EQ(player().liXianFightCnt, each.fights);
        EXPECT_EQ(game.shown("LiXian.liXianGo"), each.ticks > 0);
        EXPECT_EQ(game.text("LiXian.shiChangText"), each.time);
    }
}

TEST(OfflineEarnings, ResumingPaysExperienceAloneAndInSilence) {
    TestGame game;
    game.game().pause();
    game.clock.advance(3600);
    game.game().resume();
    EXPECT_EQ(player().playerData.Exp, 7200);
    EXPECT_EQ(player().liXianFightCnt, 0);
    EXPECT_FALSE(game.shown("LiXian.liXianGo"));
    EXPECT_FALSE(isSaved());
}

TEST(OfflineEarnings, ASleepBeforeTheNextSaveDoesNotPayTheLastAbsenceAgain) {
    TestGame game;
    const auto sleep = [&] {
        game.clock.advance(100);
        game.game().frame();
    };
    game.restart(3600);
    sleep();
    EXPECT_EQ(player().playerData.Exp, 7200 + 200);

    game.game().pause();
    game.clock.advance(3600);
    game.game().resume();
    sleep();
    EXPECT_EQ(player().playerData.Exp, 2 * (7200 + 200));
}

// The hours that the clock repeats were paid before it went back.
TEST(OfflineEarnings, AClockSetBackAndForwardAgainPaysOnlyTheTimeThatPassed) {
    TestGame game;
    const DateTime left = game.clock.now();
    game.close();
    game.clock.set(left.plusHours(-3));
    game.launch();
    game.game().pause();
    game.clock.advance(hour);
    game.game().resume();
    EXPECT_EQ(player().playerData.Exp, 7200);
    game.close();
    game.clock.advance(8);
    game.clock.set(left.plusHours(1).plusSeconds(8));
    game.launch();
    EXPECT_EQ(game.text("LiXian.shiChangText"), "离线时长:0时0分8秒");
    EXPECT_EQ(player().playerData.Exp, 7200 + 10);
}

// The uptime tells the time that passed while the game was closed, if the machine has kept running.
TEST(OfflineEarnings, WithTheClockSetBackTheTimeAwayIsPaidWhileTheMachineRuns) {
    TestGame game;
    game.close();
    game.clock.set(game.clock.now().plusDays(-3));
    game.launch();
    game.restart(hour);
    EXPECT_EQ(game.text("LiXian.shiChangText"), "离线时长:1时0分0秒");
    game.close();
    game.clock.reboot();
    game.clock.advance(hour);
    game.launch();
    EXPECT_FALSE(game.shown("LiXian.liXianGo"));
}

// A day is the most that an absence pays, so the count goes on from a save no more than a day ahead of the
// device's clock: what the clock that ran ahead paid is held back, and no more.
TEST(OfflineEarnings, AClockPutRightAfterAYearAheadHoldsBackADayOfTimeAwayAtMost) {
    TestGame game;
    const DateTime right = game.clock.now();
    game.close();
    game.clock.set(right.plusDays(365));
    game.clock.reboot();
    game.launch();
    EXPECT_EQ(game.text("LiXian.shiChangText"), "离线时长:8760时0分0秒");
    game.close();
    game.clock.set(right);
    std::string paid;
    for (const double hours : {8, 8, 32}) {
        game.clock.reboot();
        game.clock.advance(hours * hour);
        game.launch();
        paid += game.text("LiXian.shiChangText") + ";";
        game.close();
    }
    EXPECT_EQ(paid, ";;离线时长:16时0分0秒;");
}

// A cloud copy from a device whose clock runs fast, say, or a hand's. The time known to have passed since, on
// the same run of the machine, is paid all the same.
TEST(OfflineEarnings, ASaveStampedFarAheadHoldsBackADayOfTimeAwayAtMost) {
    struct Case {
        const char* stamp;
        bool restartTheMachine;
        std::string_view paid;
    };
    const Case cases[]{{"2126-03-02T12:00:00.000", false, "离线时长:1时0分0秒"},
                       {"9999-12-31T23:59:59.999", false, "离线时长:1时0分0秒"},
                       {"2126-03-02T12:00:00.000", true, ""}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stamp);
        TestGame game;
        game.close();
        game.rewriteSave([&](const std::string& json) {
            nlohmann::json root = nlohmann::json::parse(json);
            root["playerSaveDataList"][0]["logoutUtc"] = each.stamp;
            return root.dump();
        });
        if (each.restartTheMachine) game.clock.reboot();
        game.clock.advance(hour);
        game.launch();
        EXPECT_EQ(game.text("LiXian.shiChangText"), each.paid);
        game.restart(32 * hour);
        EXPECT_EQ(game.text("LiXian.shiChangText"), "离线时长:32时0分0秒");
        game.close();
        game.clock.reboot();
        game.clock.advance(32 * hour);
        game.launch();
        EXPECT_EQ(game.text("LiXian.shiChangText"), "离线时长:8时0分0秒");
    }
}

// While the machine runs, its uptime says what passed: a day put on the clock and taken off again, or a clock
// a year behind that is put right, pays only the seconds between the starts.
TEST(OfflineEarnings, OnOneRunOfTheMachineTheClockNeitherGivesNorTakesTime) {
    TestGame game;
    const DateTime right = game.clock.now();
    const auto startAfter = [&](double seconds, DateTime clock) {
        game.close();
        game.clock.advance(seconds);
        game.clock.set(clock.plusSeconds(seconds));
        game.launch();
        return game.text("LiXian.shiChangText");
    };
    std::string paid;
    for (const double days : {1, 0, 1, 0}) paid += startAfter(6, right.plusDays(days)) + ";";
    EXPECT_EQ(paid, "离线时长:0时0分6秒;离线时长:0时0分6秒;离线时长:0时0分6秒;离线时长:0时0分6秒;");
    EXPECT_EQ(player().playerData.Exp, 4 * 10);

    const DateTime now = game.clock.now();
    EXPECT_EQ(startAfter(15, now.plusDays(-365)), "离线时长:0时0分15秒");
    EXPECT_EQ(startAfter(15, now.plusSeconds(15)), "离线时长:0时0分15秒");
}

// A machine put back to an image of itself keeps the name of its run, but its uptime is no count of the time
// since a save that was made after the image: that is a restart, and the clock tells the time away. Nor are
// the uptimes from then on comparable with the save's, when the machine comes back to the run it left.
TEST(OfflineEarnings, AnUptimeBelowTheSavedOneIsARestart) {
    TestGame game;
    game.restart(3 * hour);
    game.close();
    game.clock.advance(20);
    game.clock.restoreImage(3000);
    game.launch();
    EXPECT_EQ(game.text("LiXian.shiChangText"), "离线时长:0时0分20秒");
    game.restart(30);
    EXPECT_EQ(game.text("LiXian.shiChangText"), "离线时长:0时0分30秒");

    // The image's clock is as far behind as its uptime, and the machine is then put forward again.
    const DateTime right = game.clock.now();
    game.close();
    game.clock.advance(10);
    game.clock.restoreImage(3000);
    game.clock.set(right.plusSeconds(10 - 3000));
    game.launch();
    EXPECT_FALSE(game.shown("LiXian.liXianGo"));
    game.close();
    game.clock.advance(10);
    game.clock.restoreImage(-3000);
    game.clock.set(right.plusSeconds(20));
    game.launch();
    EXPECT_EQ(game.text("LiXian.shiChangText"), "离线时长:0时0分20秒");
}

// No machine has run for less than no time: such a save is damaged, and its fallback is read instead.
TEST(OfflineEarnings, ASaveFromBeforeTheMachineStartedPaysNoTimeThatDidNotPass) {
    TestGame game;
    game.close();
    game.rewriteSave([](const std::string& json) {
        nlohmann::json root = nlohmann::json::parse(json);
        root["playerSaveDataList"][0]["logoutUptime"] = -3'600'000;
        return root.dump();
    });
    game.clock.advance(10);
    game.launch();
    EXPECT_EQ(game.text("LiXian.shiChangText"), "离线时长:0时0分10秒");
    EXPECT_EQ(player().playerData.Exp, 2 * 10);
}

} // namespace
} // namespace morvane
