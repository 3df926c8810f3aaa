/*
 * Plays the features that need the service: boards, accounts, cloud saves, bans, the minimum
 * version and gift codes. Each test owns a TestService and runs one or more PlayDrivers against
 * it, tapping as a player would and reading the outcome from the screen, from player() or from
 * held(). Since player() is the save of whichever game is running, two devices take turns: one is
 * closed or destroyed before the other starts. Answers arrive later than the tap, so a check on a
 * result must follow awaitAnswers.
 */
#include "rules/items/wu_pin_ku.h"
#include "rules/stocks.h"
#include "rules/titles.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "support/full_save.h"
#include "support/test_client.h"
#include "support/window/play_driver.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// For taps whose result is checked next. Where a test looks at the time before the answer, it
// calls tapLabel alone.
void tapAndWait(PlayDriver& game, std::string_view label) {
    game.tapLabel(label);
    game.awaitAnswers();
}

// Zero seconds is allowed and gives a plain restart, which is how a ban or a new minimum version
// is made to take effect.
void comeBackAfter(PlayDriver& game, double seconds) {
    game.restart(seconds);
    game.awaitAnswers();
    game.pressEscape(); // The offline earnings, if there are any.
}

// The label chooses between registering and signing in. Both use the same name and password, so a
// second device that signs in reaches the account that the first one registered.
void enterAccount(PlayDriver& game, std::string_view way) {
    game.type("SignIn.name", "旅人");
    game.type("SignIn.password", "open sesame");
    tapAndWait(game, way);
    game.getStarted();
}

// Tells whether the game is really running, by experience growing over six seconds of play. It
// changes the save, so a caller that compares saves must allow for that.
bool cultivates(PlayDriver& game) {
    const Long before = player().playerData.Exp;
    game.play(6);
    return player().playerData.Exp > before;
}

TEST(Online, TwoPlayersSeeEachOtherOnTheBoards) {
    TestService service;
    PlayDriver elder(service);
    elder.getStarted();
    // The tag in the name must appear on the boards letter by letter, not be taken as markup.
    player().name = "<b>老";
    player().chongWuData = WuPinKu::single->ciKeTuChongWu();
    player().chongWuData.pinZhi = 6;
    // Time away counts one for each minute: 2 hours show as 120 on the board, and the junior's 1.5
    // hours as 90.
    comeBackAfter(elder, 2 * hour);
    elder.close();
    {
        PlayDriver junior(service);
        junior.getStarted();
        comeBackAfter(junior, 1.5 * hour);
        tapAndWait(junior, "排行榜");
        EXPECT_TRUE(junior.sees("排名1:<b>老(120岁月)"));
        EXPECT_TRUE(junior.sees("我的排名:2(90岁月)"));
        junior.look("board-age-new");
        tapAndWait(junior, "宠物榜");
        EXPECT_TRUE(junior.sees("<b>老的刺客兔(传说)"));
        tapAndWait(junior, "领取");
        EXPECT_TRUE(junior.sees("top2获得25品质刷新书,3高级宠物饲料"));
        junior.look("board-pets-new");
    }
    elder.launch();
    tapAndWait(elder, "排行榜");
    EXPECT_TRUE(elder.sees("排名2:云游子(90岁月)"));
    // No wait here: while the claim is under way its button must take no second tap. The board is
    // then closed and opened again, and the final count of 10 shows that the reward was paid once
    // all the same.
    elder.tapLabel("领取");
    EXPECT_FALSE(elder.canTap("PaiHangBang.getReward"));
    elder.pressEscape();
    tapAndWait(elder, "排行榜");
    elder.tapLabel("领取");
    EXPECT_TRUE(elder.sees("今日已领取福利"));
    EXPECT_EQ(held(Stock::qualityBooks), 10);
}

TEST(Online, FullBoardsFitTheScreen) {
    TestService service;
    // Fills the boards with long values without opening a window. Days run from 1000000 to 1000010
    // and pet qualities from 1 to 11, while titles repeat after six, so record 7 bears title 1
    // again.
    for (Long i = 0; i < 11; ++i)
        TestClient(service).saveRecord(
            {{"Lv", 200},
             {"userName", "五个字名字"},
             {"ChengHao", titleText(titleTable.at(static_cast<std::size_t>(i % 6)).title, 3)},
             {"Day", 1000000 + i},
             {"BBName", "虚空海星"},
             {"BBPinZhi", i + 1},
             {"BBChengZhang", 1.234567f}});
    PlayDriver game(service);
    game.getStarted();
    tapAndWait(game, "排行榜");
    game.look("board-age-late");
    tapAndWait(game, "宠物榜");
    game.look("board-pets-late");
}

TEST(Online, ASaveUploadedFromOneDeviceIsPlayedOnAnother) {
    TestService service;
    Data::PlayerSaveData uploaded;
    {
        PlayDriver first(service, Arrival::startScene);
        first.awaitAnswers();
        enterAccount(first, "注册");
        player() = fullSave();
        player().playerData.jingJie = 150;
        saveGame();
        // Copied after saving, so that it includes whatever saving itself writes. It lives outside
        // the block because player() will belong to the second device.
        uploaded = player();
        first.tapLabel("设置");
        tapAndWait(first, "上传存档");
        EXPECT_TRUE(first.sees("上传云存档成功"));
        first.look("settings-uploaded");
    }
    // The upload has to outlive the service's own restart, not just sit in its memory.
    service.restart();

    PlayDriver second(service, Arrival::startScene);
    second.awaitAnswers();
    enterAccount(second, "登录");
    second.tapLabel("设置");
    second.look("settings-new");
    // A newcomer's download button is switched off, and tapLabel throws on it. Raising the realm
    // to 15 opens it, and differs from the uploaded 150, so the check at the end can tell the two
    // saves apart.
    EXPECT_THROW(second.tapLabel("下载存档"), std::exception);
    second.pressEscape();
    player().playerData.jingJie = 15;
    second.tapLabel("设置");
    second.tapLabel("下载存档");
    second.look("cloud-download");
    // Enter must not confirm the overwriting of a save. The game asks to quit only after the
    // button that says so is tapped.
    second.pressEnter();
    second.awaitAnswers();
    EXPECT_FALSE(second.engine().quitRequested);
    second.tapLabel("下载存档");
    tapAndWait(second, "覆盖");
    EXPECT_TRUE(second.engine().quitRequested);

    second.arrival = Arrival::gameScene;
    second.restart();
    EXPECT_EQ(player().playerData.jingJie, 150);
    EXPECT_TRUE(player().beiBaoLan == uploaded.beiBaoLan && player().caiLiao == uploaded.caiLiao);
    EXPECT_TRUE(cultivates(second));
}

TEST(Online, ABanAPardonAndTheMinimumVersionTakeEffectAtTheNextStart) {
    TestService service;
    PlayDriver game(service);
    game.getStarted();
    game.awaitAnswers();
    service.command({"ban", game.userId()});
    comeBackAfter(game, 0);
    EXPECT_TRUE(game.shown("XiuLian.yichangGo"));
    EXPECT_FALSE(cultivates(game));

    service.command({"unban", game.userId()});
    comeBackAfter(game, 0);
    EXPECT_FALSE(game.shown("XiuLian.yichangGo"));
    EXPECT_TRUE(game.canTap("Main.sheZhi"));
    EXPECT_TRUE(cultivates(game));

    service.command({"min-version", "67"});
    comeBackAfter(game, 0);
    // One Escape was already pressed on coming back. The update notice must withstand this one
    // too.
    game.pressEscape();
    EXPECT_TRUE(game.sees("需要更新"));
    EXPECT_FALSE(game.canTap("Main.sheZhi"));
    EXPECT_FALSE(cultivates(game));
    game.look("update-notice");
    game.tapLabel("退出游戏");
    EXPECT_TRUE(game.engine().quitRequested);
}

TEST(Online, AGiftCodePaysOnce) {
    TestService service;
    PlayDriver game(service);
    game.getStarted();
    game.tapLabel("设置");
    game.type("MyHttpRequest.inputField", service.command({"gift-code", "49"}));
    tapAndWait(game, "领取");
    EXPECT_TRUE(game.sees("高级心法书x2,道石x2000,星神碎片x200"));
    game.look("settings-gift");
    tapAndWait(game, "领取");
    EXPECT_TRUE(game.sees("如果神秘奖励没有拿到估计是出了什么错了"));
    // Ends the game by kill instead of close, so the reward has to be in the stored save already.
    // 2000 stones mean that it was neither lost nor paid twice.
    game.kill();
    game.launch();
    EXPECT_EQ(held(Stock::daoStones), 2000);
}

TEST(Online, ARefusedDownloadSaysWhyAndMayBeTriedAgainAtOnce) {
    TestService service;
    PlayDriver game(service);
    game.getStarted();
    game.awaitAnswers();
    player().playerData.jingJie = 15;
    game.tapLabel("设置");
    tapAndWait(game, "上传存档");
    // Puts a save with format number 2 in place of the uploaded one, which the game takes for the
    // work of a newer version.
    service.sql("UPDATE files SET bytes = 'morvane-save 2 00000000' || char(10) || '{}'");
    game.pressEscape();
    comeBackAfter(game, 37 * hour);
    game.tapLabel("设置");
    // The second round shows that a refused download costs no wait, unlike the failed one in
    // BrokenServer.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.tapLabel("下载存档");
        tapAndWait(game, "覆盖");
        EXPECT_TRUE(game.sees("云端存档来自更新版本的游戏，请更新游戏后再下载。"));
        EXPECT_FALSE(game.engine().quitRequested);
    }
    game.look("settings-download-refused");
}

class BrokenServer : public testing::TestWithParam<TestService::Condition> {};

TEST_P(BrokenServer, LosesNothingAndEverythingCanBeTriedAgain) {
    TestService service;
    PlayDriver game(service);
    game.getStarted();
    game.awaitAnswers();
    player().playerData.jingJie = 15;
    const std::string code = service.command({"gift-code", "40"});
    // Starts from the main page and ends in the settings, so Escape must be pressed before it is
    // run again. It runs once against the broken service and once against the mended one.
    const auto tryEverything = [&] {
        tapAndWait(game, "排行榜");
        tapAndWait(game, "宠物榜");
        tapAndWait(game, "领取");
        game.pressEscape();
        game.tapLabel("设置");
        tapAndWait(game, "上传存档");
        game.type("MyHttpRequest.inputField", code);
        tapAndWait(game, "领取");
    };

    service.condition = GetParam();
    comeBackAfter(game, 2 * hour);
    // Taken after the return, so that the offline earnings are already in it.
    Data::PlayerSaveData expected = player();
    tryEverything();
    game.tapLabel("下载存档");
    // Left without waiting, to show that the game plays on while the download is pending. The 20
    // seconds after that give it time to fail.
    game.tapLabel("覆盖");
    EXPECT_TRUE(cultivates(game));
    game.play(20);
    EXPECT_FALSE(game.engine().quitRequested);
    // The failed download has cost its wait, which the switched-off button says; a failed upload has not, and
    // may be tried again at once.
    EXPECT_TRUE(game.looksOffLabel("下载存档"));
    EXPECT_TRUE(game.sees("后可再次下载"));
    EXPECT_FALSE(game.looksOffLabel("上传存档"));
    game.look("settings-after-failures");
    // Playing and saving change these five fields by themselves. Everything else, stocks included,
    // must equal the copy taken before the failures.
    expected.playerData.Exp = player().playerData.Exp;
    expected.logoutTime = player().logoutTime;
    expected.logoutUtc = player().logoutUtc;
    expected.logoutUptime = player().logoutUptime;
    expected.saveCount = player().saveCount;
    EXPECT_TRUE(player() == expected);

    service.condition = TestService::Condition::up;
    game.pressEscape();
    // The same gift code is sent again and pays now, so the failed attempt has not used it up.
    tryEverything();
    EXPECT_TRUE(game.sees("上传云存档成功"));
    EXPECT_NE(game.rows("PaiHangBang.suiYueTop").at(0).title, "");
    EXPECT_EQ(held(Stock::qualityBooks), 30);
    EXPECT_EQ(held(Stock::starGodFragments), 500);
}

INSTANTIATE_TEST_SUITE_P(Online, BrokenServer,
                         testing::Values(TestService::Condition::stopped, TestService::Condition::hanging,
                                         TestService::Condition::garbage));

} // namespace
} // namespace morvane
