#include "platform/date_time.h"
#include "platform/frame_pacer.h"
#include "support/test_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

namespace morvane {
namespace {

TEST(DateTime, ReadsBackWhatItWritesAndRefusesAnythingElse) {
    for (const char* text : {"0001-01-01T00:00:00.000", "2024-02-29T23:59:59.999", "9999-12-31T23:59:59.999"})
        EXPECT_EQ(DateTime::parse(text).value_or(DateTime(5, 5, 5)).text(), text);
    EXPECT_EQ(DateTime::parse("2026-01-31T20:15:00"), DateTime(2026, 1, 31, 20, 15));
    for (const char* text :
         {"", "2026-02-30T00:00:00.000", "2026-13-01T00:00:00.000", "0000-01-01T00:00:00.000",
          "2026-01-01T24:00:00.000", "2026-01-01 00:00:00.000", "-026-01--1T-1:00:00.-01"})
        EXPECT_FALSE(DateTime::parse(text)) << text;
}

TEST(DateTime, CountsAcrossTheWholeCalendar) {
    const DateTime eve(2026, 12, 31, 23, 30);
    EXPECT_EQ(eve.fields().weekday, 4);
    EXPECT_EQ(eve.plusHours(1).date(), DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime(1970, 1, 1).secondsSince(DateTime()), 62135596800.0);
    EXPECT_EQ(DateTime().plusDays(-1), DateTime());
}

// A zone of its own, eight hours ahead of UTC, so that the machine's zone and its files play no part.
TEST(SystemClock, KnowsLocalTimeFromUtcAndTheRunOfTheMachine) {
    const char* const zone = std::getenv("TZ");
    const std::string before = zone ? zone : "";
    setenv("TZ", "EIGHT-8", 1);
    tzset();
    const SystemClock clock;
    const double ahead = clock.now().secondsSince(clock.universalNow());
    if (zone)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    EXPECT_NEAR(ahead, 8 * 3600, 1);
    EXPECT_EQ(clock.bootId().size(), 36u);
}

// The device's clock goes back an hour and, later, forward again.
TEST(SteadyTime, GoesOnByTheTimeThatPassesWhileTheClockIsBehind) {
    ManualClock clock;
    SteadyTime steady(clock);
    const DateTime start = steady.now();
    clock.set(clock.now().plusHours(-1));
    clock.advance(60);
    EXPECT_EQ(steady.now(), start.plusSeconds(60));
    clock.set(clock.now().plusHours(2));
    EXPECT_EQ(steady.now(), clock.universalNow());
    steady.reach(clock.universalNow().plusHours(1));
    clock.advance(1);
    EXPECT_EQ(steady.now(), clock.universalNow().plusHours(1));
    // A save stamped a century ahead is taken to be a day ahead, less the hour known to have passed since.
    clock.advance(3600);
    const DateTime day = clock.universalNow().plusDays(1);
    EXPECT_EQ(steady.reach(DateTime(2126, 3, 2), clock.uptime() - 3600), day.plusHours(-1));
    EXPECT_EQ(steady.now(), day);
}

TEST(FramePacer, KeepsTimeCatchesUpALittleAndTellsAnAbsence) {
    ManualClock clock;
    FramePacer pacer(clock);
    const auto frameAfter = [&](double seconds) {
        clock.advance(seconds);
        return pacer.wasAbsent() ? -1 : pacer.takeSteps();
    };

    int steps = 0;
    for (int frame = 0; frame < 1000; ++frame) steps += frameAfter(0.01);
    EXPECT_NEAR(steps, 600, 1);
    EXPECT_NEAR(frameAfter(3), 30, 1);
    EXPECT_EQ(frameAfter(3600), -1);
    EXPECT_LE(frameAfter(0), 1);
}

// The window sleeps a second between the frames of a still page. Those steps are all owed; only what a frame
// comes later than planned is a slow frame. A look between, for a tap, keeps the plan, and a look that takes
// no steps, as a tap or a resume does before its frame, leaves them owed.
TEST(FramePacer, MakesUpAPlannedSleepInFullAndOnlyALittleOfALateFrame) {
    struct Case {
        double planned;
        std::vector<double> looks; ///< Seconds after the plan was made.
        int steps;
        bool stepsAtEachLook = true;
    };
    const Case cases[]{
        {1, {1}, 60},
        {1, {0.2, 1}, 60},
        {0.25, {0.25}, 15},
        {1, {1.3}, 78},
        {1, {1.5}, 90},
        {1, {2.5}, 90},
        {0, {1}, 30},
        {1, {0.9, 2}, 89},
        {4.5, {4.9}, 294},
        {1, {0.9, 0.9}, 54, false},
        {1, {0.2, 1}, 60, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.planned << " s, the last look at " << each.looks.back());
        ManualClock clock;
        FramePacer pacer(clock);
        pacer.willLookIn(each.planned);
        int steps = 0;
        double now = 0;
        for (const double look : each.looks) {
            clock.advance(look - std::exchange(now, look));
            ASSERT_FALSE(pacer.wasAbsent());
            if (each.stepsAtEachLook || look == each.looks.back()) steps += pacer.takeSteps();
        }
        EXPECT_NEAR(steps, each.steps, 1);
    }
}

} // namespace
} // namespace morvane
