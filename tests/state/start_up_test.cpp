#include "platform/masked_prefs.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "state/xiu_gai_name.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace morvane {
namespace {

struct StartUp : testing::Test {
    void rename(std::string_view name) {
        game.get<XiuGaiName>().inputField.set(name);
        game.call("XiuGaiName.ok");
    }

    void restartAt(DateTime time) {
        game.close();
        game.clock.set(time);
        game.launch();
    }

    TestGame game;
};

TEST_F(StartUp, TheFirstStartWritesANewSaveAndGreetsThePlayerOnce) {
    EXPECT_TRUE(game.shown("PlayerManager.xinShouShuoMingGo"));
    EXPECT_EQ(game.engine().prefs.getInt("通过防沉迷"), 1);
    const Data::PlayerSaveData created = player();
    game.kill();
    game.launch();
    EXPECT_TRUE(player() == created);
    EXPECT_FALSE(game.shown("PlayerManager.xinShouShuoMingGo"));
    EXPECT_TRUE(game.shown("PlayerManager.xiuGaiName"));

    const Data::PlayerData& stats = created.playerData;
    EXPECT_THAT((std::vector<Long>{stats.jingJie, stats.getExp, stats.Attack, stats.Def, stats.HP,
                                   stats.suDuJiShu, stats.leiXi, created.saoDangLimitCnt, created.version}),
                testing::ElementsAre(1, 10, 30, 5, 2000, 10, 1, 5, 66));
    EXPECT_EQ(created.zhuangBeiLan.at(1).wuPinName.get(), "藤源甲");
    EXPECT_EQ(created.chongWu.beiBaoLan.at(0).wuPinName.get(), "神秘宠物蛋");
    EXPECT_EQ(created.createTimeFix, game.clock.now());
}

TEST_F(StartUp, LeavesTheFileAlone) {
    const std::string before = PlayerSaveProgress::single->savedBytes();
    game.kill();
    game.clock.advance(3600);
    game.launch();
    EXPECT_EQ(PlayerSaveProgress::single->savedBytes(), before);
}

TEST_F(StartUp, AdCardsAndVipIncomeTurnOverAtTheFirstStartOfALaterDay) {
    Data::Money kept;
    kept.guangGaoKa = kept.guangGaoKaGouMai = 3;
    player().money = kept;
    player().viper.vipXingShi = 50;
    restartAt(DateTime(2026, 3, 2, 23, 59, 59));
    game.play(2);
    EXPECT_TRUE(player().money == kept);

    kept.guangGaoKa = 0;
    restartAt(DateTime(2026, 3, 3, 0, 1));
    game.restart();
    kept.xingShi += 50;
    EXPECT_TRUE(player().money == kept);
    player().money.guangGaoKa = 3;
    kept.guangGaoKa = 3;
    restartAt(DateTime(2025, 3, 3));
    EXPECT_TRUE(player().money == kept);
}

// Starts a minute apart, each in the zone and with the clock that its case gives. Only a later day than the
// one of the last change changes again: a flight east or the next day, never a flight west, a clock set back
// or one that flaps back and forth. The sweeps go by the same rule as every other daily limit.
TEST(DailyChanges, ComeOnlyOnALaterDay) {
    struct Start {
        double hoursAheadOfUtc;
        double clockAheadHours;
    };
    struct Case {
        const char* trip;
        DateTime utc;
        std::vector<Start> starts;
        Long income;
    };
    const Case cases[]{
        {"Shanghai and Los Angeles",
         DateTime(2026, 3, 3, 2),
         {{8, 0}, {-8, 0}, {8, 0}, {-8, 0}, {8, 0}},
         1000},
        {"a clock that flaps a day",
         DateTime(2026, 3, 3, 2),
         {{0, 0}, {0, 24}, {0, 0}, {0, 24}, {0, 0}},
         2000},
        {"back 3 h over midnight", DateTime(2026, 3, 3, 1), {{0, 0}, {0, -3}, {0, -3}}, 1000},
        {"Los Angeles to Shanghai", DateTime(2026, 3, 3, 18), {{-8, 0}, {8, 0}, {-8, 0}}, 2000},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.trip);
        TestGame game;
        player().viper.vipXingShi = 1000;
        game.close();
        for (std::size_t start = 0; start < each.starts.size(); ++start) {
            const Start& at = each.starts[start];
            game.clock.advance(60);
            game.clock.setHoursAheadOfUtc(at.hoursAheadOfUtc);
            game.clock.set(
                each.utc.plusSeconds(60.0 * f64(start)).plusHours(at.hoursAheadOfUtc + at.clockAheadHours));
            game.launch();
            game.call("World.refreshWorld");
            player().money.guangGaoKa = 3;
            player().saoDangCnt = 3;
            game.play(6);
            game.close();
        }
        game.launch();
        EXPECT_EQ(player().money.xingShi, each.income);
        EXPECT_EQ(player().money.guangGaoKa, 3);
        game.call("World.refreshWorld");
        EXPECT_EQ(player().saoDangCnt, 3);
    }
}

TEST_F(StartUp, AKillBeforeTheFirstSaveOfADayNeitherLosesNorDoublesWhatTheDayBrings) {
    player().viper.vipXingShi = 50;
    player().worldData.worldBoss1Reward = true;
    restartAt(DateTime(2026, 3, 3, 8));
    for (const double seconds : {1, 6, 1}) {
        game.play(seconds);
        game.kill();
        game.launch();
        EXPECT_EQ(player().money.xingShi, 50);
        EXPECT_FALSE(player().worldData.worldBoss1Reward);
    }
}

// The first start of a day clears the ad cards and pays the VIP income, and the save five seconds later keeps
// both. Wherever a kill falls in between, the day's income is paid once, and the cards won since are kept
// when that save has landed.
TEST(DailyChanges, AKillAtAnyChangeOfTheDiskNeitherLosesNorDoublesThem) {
    const DateTime morning(2026, 3, 3, 8);
    for (int changes = 0;; ++changes) {
        TestGame game;
        player().viper.vipXingShi = 50;
        player().money.guangGaoKa = 3;
        game.close();
        game.clock.set(morning);
        game.files.stopAfter(changes);
        game.launch();
        player().money.guangGaoKa = 2;
        game.play(6);
        game.kill();
        const bool stopped = game.files.stopped();
        game.launch();
        const bool saved = player().logoutTime > morning;
        EXPECT_EQ(player().money.xingShi, 50) << changes;
        EXPECT_EQ(player().money.guangGaoKa, saved ? 2 : 0) << changes;
        game.restart(1);
        EXPECT_EQ(player().money.xingShi, 50) << changes;
        if (!stopped) break;
        ASSERT_LT(changes, 120); // A bound on the loop, well above the changes that a start makes.
    }
}

// A full disk, say, that takes the save but not the preferences.
TEST(DailyChanges, WaitForAStartThatCanWriteTheirDate) {
    TestGame game;
    player().viper.vipXingShi = 50;
    game.close();
    game.files.fullFor = game.folder.path() + "/preferences";
    game.clock.set(DateTime(2026, 3, 3, 8));
    game.launch();
    EXPECT_EQ(player().money.xingShi, 0);
    game.play(6);
    game.kill();
    game.files.fullFor = "";
    game.launch();
    EXPECT_EQ(player().money.xingShi, 50);
    game.restart(1);
    EXPECT_EQ(player().money.xingShi, 50);
}

// In Berlin the night summer time ends, 03:00 summer time is 02:00 winter time, and the hour between comes
// twice.
TEST_F(StartUp, StartsAcrossTheEndOfSummerTimePayTheDayOnceAndTheTimeAwayAsItPassed) {
    player().viper.vipXingShi = 1000;
    game.clock.setHoursAheadOfUtc(2);
    restartAt(DateTime(2026, 10, 25, 2, 45));
    EXPECT_EQ(player().money.xingShi, 1000);
    game.play(6);
    game.close();
    game.clock.setHoursAheadOfUtc(1);
    game.clock.passUntil(DateTime(2026, 10, 25, 2, 5));
    game.launch();
    EXPECT_EQ(player().money.xingShi, 1000);
    EXPECT_EQ(game.text("LiXian.shiChangText"), "离线时长:0时19分54秒");
    game.play(6);
    game.close();
    game.clock.passUntil(DateTime(2026, 10, 25, 2, 10));
    game.launch();
    EXPECT_EQ(player().money.xingShi, 1000);
    EXPECT_EQ(game.text("LiXian.shiChangText"), "离线时长:0时4分54秒");
}

// The day that a clock a year ahead paid is one of the days to come: once the steady count has given back
// what that clock won, the next day is paid on time, whether or not the machine restarts in between. Whether
// the day's changes have been saved is judged by the count of saves, which nothing puts back.
TEST_F(StartUp, AClockPutRightAfterAYearAheadHoldsTheDailyChangesBackADayAtMost) {
    player().viper.vipXingShi = 1000;
    const DateTime right = game.clock.now();
    restartAt(right.plusDays(365));
    EXPECT_EQ(player().money.xingShi, 1000);
    game.close();
    game.clock.set(right.plusHours(8));
    game.clock.reboot();
    game.launch();
    EXPECT_EQ(player().money.xingShi, 1000);
    game.restart(hour);
    game.close();
    game.clock.reboot();
    game.clock.set(DateTime(2026, 3, 3, 23, 59));
    game.launch();
    EXPECT_EQ(player().money.xingShi, 1000);
    game.restart(2 * 60);
    EXPECT_EQ(player().money.xingShi, 2000);
    game.close();
    game.clock.reboot();
    game.launch();
    EXPECT_EQ(player().money.xingShi, 2000);
}

// On one run of the machine, the count keeps what the clock won: each day comes a day after the last.
TEST_F(StartUp, AClockPutRightOnOneRunOfTheMachineHoldsNoDailyChangeBack) {
    player().viper.vipXingShi = 1000;
    const DateTime right = game.clock.now();
    restartAt(right.plusDays(365));
    restartAt(right.plusSeconds(60));
    EXPECT_EQ(player().money.xingShi, 1000);
    game.restart(11 * hour);
    EXPECT_EQ(player().money.xingShi, 1000);
    game.restart(hour);
    EXPECT_EQ(player().money.xingShi, 2000);
}

// A save and preferences from before the UTC was kept beside each local time.
TEST_F(StartUp, OlderFilesAreReadInTheDevicesZone) {
    player().viper.vipXingShi = 1000;
    game.clock.setHoursAheadOfUtc(8);
    restartAt(DateTime(2026, 3, 3, 8));
    game.play(6);
    game.close();

    game.rewriteSave([](const std::string& json) {
        nlohmann::json root = nlohmann::json::parse(json);
        root["playerSaveDataList"][0].erase("logoutUtc");
        return root.dump();
    });
    MaskedPrefs prefs(game.files, game.log, game.folder.path() + "/preferences");
    for (const char* key : {"vipXingShiUtc", "guangGaoKaUtc"}) prefs.setString(key, "");

    game.clock.advance(hour);
    game.launch();
    EXPECT_EQ(player().money.xingShi, 1000);
    EXPECT_EQ(game.text("LiXian.shiChangText"), "离线时长:1时0分0秒");
}

TEST_F(StartUp, ANameIsOneToFiveUtf16Units) {
    for (const char* name : {"", "六个字的名字", "😀😀😀"}) {
        rename(name);
        EXPECT_EQ(game.message(), "请检查命名是否合规");
        EXPECT_EQ(player().name.get(), "tazeq");
        EXPECT_TRUE(game.shown("PlayerManager.xiuGaiName"));
    }
    for (const std::string name :
         {"云 游", "五个字的名", "😀😀a", "<b>", "tazeq", "e\u0301", "❤\uFE0F", "क्षि"}) {
        rename(name);
        EXPECT_FALSE(game.shown("PlayerManager.xiuGaiName"));
        game.kill();
        game.launch();
        EXPECT_EQ(player().name.get(), name);
        EXPECT_EQ(game.shown("PlayerManager.xiuGaiName"), name == "tazeq");
    }
}

// A change of direction would turn the header's "(4转)" after the name around, and a mark with nothing
// under it would sit on the title before the name.
TEST_F(StartUp, ANameShowsSomethingAndNothingThatSteersTheTextBesideIt) {
    for (const char* name : {" ", "\u3000 ", "\u200B", "甲\u202E", "\u2066乙", "丙\u200F", "丁\n", "戊\t",
                             "\x7F", "己\u2028", "\u061C庚", "\u0301", "\u0301\u0302\u0303", "\u20DD",
                             "\u0E31", " \u0301", "\u200D\u0301", "辛\u3000\u0301"}) {
        SCOPED_TRACE(name);
        rename(name);
        EXPECT_EQ(game.message(), "请检查命名是否合规");
        EXPECT_EQ(player().name.get(), "tazeq");
    }
}

} // namespace
} // namespace morvane
