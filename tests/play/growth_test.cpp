/*
 * Follows a character's growth: ticks, breakthroughs, offline income, paths, spells, titles,
 * rebirth and meditation. Most tests drive one game by taps and write levels or money into
 * player() to skip weeks of play. Time is either played, which runs the ticks, or jumped by the
 * clock or a restart, which tests what absence pays. The last part opens the growth screens for a
 * new and for a late save through one shared walk, so both are seen in the same order.
 */
#include "growth/experience.h"
#include "rules/titles.h"
#include "state/player_manager.h"
#include "support/veteran.h"
#include "support/window/play_driver.h"

#include <QSize>
#include <gtest/gtest.h>

namespace morvane {
namespace {

// Does nothing when the button cannot be tapped, so callers need not know whether they are home
// already.
void goHome(PlayDriver& game) {
    if (game.canTap("Main.xiuLian")) game.tap("Main.xiuLian");
}

/// Lets the floating messages pass first.
void lookCalmly(PlayDriver& game, const std::string& name) {
    game.play(1.1);
    game.look(name);
}

TEST(Growth, ALifeFromTheFirstTickToRebirthAndMeditation) {
    PlayDriver game;
    game.getStarted();
    EXPECT_FALSE(game.canTap("XiuLian.LvUp"));
    // A newcomer gains 10 every 5 seconds, so 1000 takes 500 seconds; the limit leaves two more
    // ticks.
    ASSERT_TRUE(game.playUntil([&] { return game.enabled("XiuLian.tupoButton"); }, 510));
    EXPECT_TRUE(game.sees("1000/1000"));
    game.tap("XiuLian.LvUp");
    EXPECT_TRUE(game.sees("成功突破到黑铁级冒险家二级"));

    game.tapLabel("签到");
    game.tap("Sign.OnSignClick");
    EXPECT_FALSE(game.canTap("Sign.OnSignClick"));
    game.play(0.1);
    EXPECT_TRUE(game.sees("星石 50000"));

    game.restart(day);
    EXPECT_TRUE(game.sees("离线时长:24时0分0秒"));
    // A day holds 17,280 ticks of 5 seconds, and at the second level each pays 15: 17,280 x 15 =
    // 259,200.
    EXPECT_TRUE(game.sees("获得星力:259200点"));
    EXPECT_TRUE(game.sees("离线战斗次数:864/864"));
    game.look("offline");
    // Closes at most two sheets, so a button that never becomes free fails the test instead of
    // hanging it.
    for (int popUps = 0; popUps < 2 && !game.canTap("XiuLian.LvUp"); ++popUps) game.pressEscape();
    // Breaks through until the stored energy no longer pays for the next level. The short play
    // after each tap lets the button catch up.
    for (; game.canTap("XiuLian.LvUp"); game.play(0.1)) game.tap("XiuLian.LvUp");
    EXPECT_EQ(player().playerData.jingJie, 16);

    // Weeks of play later.
    player().playerData.jingJie = 80;
    player().money.xingShi = player().money.xingJing = player().money.zhenHunShiSuiPian = 1000000;
    player().money.zhenHunShi = 50;
    earnTitle(Title::weaponExpert, 2);

    game.tapLabel("天赋");
    EXPECT_TRUE(game.looksOff("WenDao.upLv")) << "no path is selected";
    game.tap("WenDao.upLv");
    EXPECT_TRUE(game.sees("请先选择体系"));
    // Choosing a path is what switches the upgrade button on; before that it only answers with a
    // request to choose.
    game.tap("WenDao.caiLiao", 505);
    EXPECT_FALSE(game.looksOff("WenDao.upLv"));
    game.tap("WenDao.upLv");
    EXPECT_TRUE(game.sees("雷系2级"));
    game.tap("WenDao.caiLiao", 505);
    // Both figures of a bonus are gains, and read alike.
    EXPECT_TRUE(game.sees("暴击基数+10"));
    EXPECT_TRUE(game.sees("暴击基数+15"));
    for (const QSize size : PlayDriver::screenSizes) {
        game.resize(size);
        EXPECT_TRUE(game.sees("所需材料")) << "the prices have their heading at " << size.width();
    }
    // The steps that follow run at the usual size again.
    game.resize(QSize(450, 800));

    game.tapLabel("术法");
    game.tap("ShuFa.seeMore", 3000);
    game.tap("ShuFa.xueXi");
    EXPECT_TRUE(game.sees("Lv1"));

    goHome(game);
    game.tapLabel("称号");
    // A title that was not earned cannot be worn, while the one given above can.
    EXPECT_FALSE(game.canTap("ChengHao.zhuangBeiChengHao", 1));
    game.tap("ChengHao.zhuangBeiChengHao", 6);
    game.play(0.1);
    // The line joins title, name and rebirth count; after the rebirth below the count reads 1.
    EXPECT_TRUE(game.sees("[(2阶)武器专家]" + player().name.get() + "(0转)"));

    goHome(game);
    game.tapLabel("转生");
    // Only opens the question; the next tap performs the rebirth.
    game.tap("ZhuanSheng.askRebirth");
    game.tap("ZhuanSheng.zhuanSheng");
    game.play(0.1);
    EXPECT_TRUE(game.sees("(1转)"));
    EXPECT_TRUE(game.sees("第2次转生需要境界100级"));

    // Set after the rebirth, so the price of meditation is there whatever the rebirth did to the
    // stock.
    player().money.zhenHunShi = 400000;
    game.tapLabel("冥想");
    game.tap("ZhuanSheng.choice", 5);
    game.tap("ZhuanSheng.minXiang", 4);
    EXPECT_TRUE(game.sees("闪避基数+20%"));
    EXPECT_TRUE(game.sees("冥想次数:1/2"));
}

TEST(Growth, EachFigureOfARebirthStandsUnderItsHeading) {
    PlayDriver game;
    game.getStarted();
    becomeVeteran();
    game.tapLabel("转生");
    for (const QSize size : PlayDriver::screenSizes) {
        SCOPED_TRACE(size.width());
        game.resize(size);
        // Measured anew at each size, because resizing moves the columns. A figure may stand at
        // most one unit off its heading's left edge.
        const double now = game.placeOf("当前属性").left(), after = game.placeOf("转生之后").left();
        for (const Row& stat : game.rows("ZhuanSheng.carriedStats")) {
            EXPECT_NEAR(game.placeOf(stat.title).left(), now, 1) << stat.title;
            EXPECT_NEAR(game.placeOf(stat.detail).left(), after, 1) << stat.detail;
        }
    }
}

TEST(Growth, TheElementTabsOfTheSpellsLookSwitchedOffAndChangeNothing) {
    PlayDriver game;
    game.getStarted();
    becomeVeteran();
    game.tapLabel("术法");
    EXPECT_FALSE(game.looksOffLabel("全系"));
    for (const char* element : {"时间", "空间", "光明", "黑暗", "雷"}) {
        EXPECT_TRUE(game.looksOffLabel(element)) << element;
        // The tab looks switched off but still takes the tap, which must leave the list of ten
        // spells unfiltered.
        game.tapLabel(element);
        EXPECT_EQ(game.rows("ShuFa.spells").size(), 10U);
    }
}

TEST(Growth, AClockSetBackPaysNothingAndEachSleepPaysOnce) {
    PlayDriver game;
    game.getStarted();
    game.close();
    // Starts three days before the last close, so the time away is negative and must pay nothing.
    game.clock.set(game.clock.now().plusDays(-3));
    game.launch();
    EXPECT_FALSE(game.sees("离线收益"));
    EXPECT_TRUE(game.sees("0/1000"));

    // Long enough for exactly one tick, which pays 10.
    game.play(5.1);
    // An hour is 720 ticks of 10, so the totals are 10 + 7200 = 7210 and then 14,410. Energy may
    // exceed the 1000 that the level needs.
    for (const std::string_view total : {"7210/1000", "14410/1000"}) {
        game.clock.advance(3600);
        game.game().frame();
        // The first frame meets the jump in time; a second one right after it would show a sleep
        // that is paid twice.
        game.game().frame();
        game.play(0.1);
        EXPECT_TRUE(game.sees(total)) << game.text("XiuLian.ExpText");
    }
    EXPECT_FALSE(game.sees("离线收益"));
}

// In Berlin the night summer time ends: 03:00 summer time is 02:00 winter time, and the hour between comes
// twice.
TEST(Growth, StartsAcrossTheEndOfSummerTimePayTheVipIncomeOnce) {
    PlayDriver game;
    game.getStarted();
    player().viper.vipXingShi = 1000;
    struct Start {
        int hour, minute, hoursAheadOfUtc;
        const char* name;
    };
    // In UTC the starts are at 0:45, 1:05 and 1:10, so time moves forward although the local clock
    // falls from 2:45 to 2:05. The balance must stay at 1000, the income of one day.
    for (const Start start :
         {Start{2, 45, 2, "summer"}, Start{2, 5, 1, "winter"}, Start{2, 10, 1, "winter-later"}}) {
        game.close();
        // Offset and local time are changed together while the game is closed, so no frame sees
        // one without the other.
        game.clock.setHoursAheadOfUtc(start.hoursAheadOfUtc);
        game.clock.set(DateTime(2026, 10, 25, start.hour, start.minute));
        game.launch();
        EXPECT_TRUE(game.sees("星石 1000")) << start.name;
        game.look(std::string("vip-income-") + start.name);
        game.pressEscape();
        // Plays past a 5-second tick before the next close.
        game.play(6);
    }
}

// The suffix keeps the picture names of the two callers apart. The walk changes the save as it
// goes, so it needs a game of its own.
void lookAtEveryScreen(PlayDriver& game, const std::string& when) {
    lookCalmly(game, "cultivation-" + when);
    for (const auto& [entry, name] :
         {std::pair{"签到", "sign-in-"}, {"心法", "mind-methods-"}, {"称号", "titles-"}}) {
        game.tapLabel(entry);
        lookCalmly(game, name + when);
        game.pressEscape();
    }

    // Raises a new character to the level that opens rebirth, the highest gate on this walk, and
    // leaves a late one's higher level alone.
    player().playerData.jingJie = std::max<Long>(player().playerData.jingJie, 80);
    game.tapLabel("天赋");
    game.look("paths-" + when);
    game.tap("WenDao.caiLiao", 202);
    game.look("path-" + when);
    game.tapLabel("术法");
    game.look("spells-" + when);
    game.tap("ShuFa.seeMore", 3000);
    game.look("spell-" + when);
    game.pressEscape();

    goHome(game);
    game.tapLabel("转生");
    game.look("rebirth-" + when);
    player().moTa.ciFuBuff = 0; // A blessing held would keep the question shut.
    game.tap("ZhuanSheng.askRebirth");
    game.look("rebirth-question-" + when);
    game.pressEscape();
    game.tapLabel("冥想");
    game.tap("ZhuanSheng.choice", 3);
    game.look("meditation-tiers-" + when);
    game.pressEscape();
    game.look("meditation-" + when);
}

TEST(Growth, EveryScreenFitsANewGame) {
    PlayDriver game;
    game.getStarted();
    lookAtEveryScreen(game, "new");
}

TEST(Growth, EveryScreenFitsALateGame) {
    PlayDriver game;
    game.getStarted();
    becomeVeteran();
    Data::PlayerSaveData& save = player();
    save.name = "独孤求败者";
    save.playerData.jingJie = 290;
    // Nine times what the next level needs, to try the energy text with a total far above its
    // limit.
    save.playerData.Exp = getUpExp(290) * 9;
    save.playerData.Attack = save.playerData.baoJiJiShu = 12345678901234;
    // Fifteen-digit stocks and long figures like these are what strain the width of the screens.
    save.playerData.kongJianXi = 32 + save.zhuanSheng.zhuanShengTianFuExt;
    save.money.xingShi = save.money.xingJing = save.money.daoShi = 888888888888888;
    save.money.zhenHunShiSuiPian = save.money.zhenHunShi = 888888888888888;
    save.qianDaoCnt = 17;
    save.zhuanSheng.zhuanShengCnt = 4;
    earnTitle(Title::abyssConqueror, 5);
    earnTitle(Title::vanguardKnights, 5);
    // Wears the third tier although the fifth is earned, so the worn title differs from the
    // highest.
    save.chengHao = titleText(Title::abyssConqueror, 3);
    lookAtEveryScreen(game, "late");
}

TEST(Growth, ATickShowsItsGainQuietly) {
    PlayDriver game;
    game.getStarted();
    player().playerData.getExp = 123456;
    // One tick falls within this time, so the newest message is its gain, a bare number with a
    // sprite in place of words.
    game.play(5.1);
    EXPECT_EQ(game.message(), "123456");
    EXPECT_EQ(game.rows("Game.floatingMessages").at(0).sprite, "货币/星力");
    // The tower is still locked for this character, so the tap adds a refusal next to the gain.
    game.tap("LvLimitController.moTaLimit");
    game.look("tick");
}

TEST(Growth, ABannedPlayerCanOnlyQuitButStillLearnsOfTroubleWithTheSave) {
    PlayDriver game;
    game.getStarted();
    player().ban = true;
    game.restart();
    game.close();
    // The ban was saved before this file is damaged, yet it still shows after the launch, so it
    // cannot have been read from here.
    game.files.write(game.folder.path() + "/saveData.vardenix", "damaged");
    game.launch();
    game.tapLabel("知道了");

    // The notice about the save is closed first; Esc must then fail to get past the ban, whose
    // only way out is to quit.
    game.pressEscape();
    game.look("ban");
    EXPECT_TRUE(game.sees("该账号已被封禁"));
    EXPECT_FALSE(game.canTap("Main.sheZhi"));
    game.tapLabel("退出游戏");
    EXPECT_TRUE(game.engine().quitRequested);
}

} // namespace
} // namespace morvane
