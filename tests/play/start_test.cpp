/*
 * Plays the start scene against a test service: signing in as a guest or with an account,
 * registering, logging out, and the notices that may come up on the way. Requests are answered
 * while the game runs, so a tap that asks the service for something is followed by awaitAnswers()
 * or playUntil() before its result is checked. A restart keeps both the service and the driver,
 * which lets a test see what the next start remembers.
 */
#include "platform/services.h"
#include "state/player_manager.h"
#include "support/test_service.h"
#include "support/window/play_driver.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using testing::HasSubstr;
using testing::Not;

struct StartPlay : testing::Test {
    StartPlay() { game.awaitAnswers(); }

    void tapAndWait(std::string_view label) {
        game.tapLabel(label);
        game.awaitAnswers();
    }
    void restartAndWait() {
        game.restart();
        game.awaitAnswers();
    }

    // The game is given the service by reference, so the service must be declared first: it is
    // then built before the game and destroyed after it.
    TestService service;
    PlayDriver game{service, Arrival::startScene};
};

TEST_F(StartPlay, EnterSignsInAGuestAndTheNextStartNeedsNothingNotEvenTheServer) {
    game.look("sign-in");
    game.pressEnter();
    // The loading text is there only for a moment, so the game is played until it shows 0%, and
    // the answers are awaited after the picture.
    ASSERT_TRUE(game.playUntil([&] { return game.text("StartMenu.text") == "0%"; }, 1));
    game.look("loading");
    game.awaitAnswers();
    game.getStarted();

    // With the service stopped, the restart has to get by on what the first start left behind, and
    // still show the player's name.
    service.condition = TestService::Condition::stopped;
    restartAndWait();
    EXPECT_EQ(player().name, "云游子");
    game.tap("Main.sheZhi");
    tapAndWait("离开游戏");
    EXPECT_TRUE(game.engine().quitRequested);
}

TEST_F(StartPlay, AnAccountIsRegisteredLoggedOutOfAndSignedInToAgain) {
    game.type("SignIn.name", "旅人");
    game.type("SignIn.password", "short");
    tapAndWait("注册");
    EXPECT_TRUE(game.sees("密码需6至64位"));
    game.type("SignIn.password", "open sesame");
    tapAndWait("注册");
    // Kept to compare after the restart: signing in again must lead to the same user, not to a new
    // one.
    const std::string registered = game.userId();
    game.getStarted();
    game.tap("Main.sheZhi");
    game.look("settings-account");
    tapAndWait("退出登录");
    EXPECT_FALSE(game.engine().quitRequested); // It asks first.
    tapAndWait("退出登录");
    EXPECT_TRUE(game.engine().quitRequested);

    restartAndWait();
    tapAndWait("登录");
    EXPECT_TRUE(game.sees("请输入账号"));
    game.type("SignIn.name", "旅人");
    tapAndWait("登录");
    EXPECT_TRUE(game.sees("请输入密码"));
    // The refusal for a missing password must not be mixed up with the one for a wrong password,
    // which is provoked next.
    EXPECT_FALSE(game.sees("账号或密码不正确"));
    game.type("SignIn.password", "open barley");
    tapAndWait("登录");
    EXPECT_TRUE(game.sees("账号或密码不正确"));
    game.look("sign-in-refused");
    game.type("SignIn.password", "open sesame");
    game.pressEnter();
    game.awaitAnswers();
    EXPECT_EQ(player().name, "云游子");
    EXPECT_EQ(game.userId(), registered);
    // The long passwords typed here, right and wrong, both begin with "open ", so one search shows
    // that neither got into the log.
    EXPECT_THAT(game.log.text, Not(HasSubstr("open ")));
}

// A service too busy for the sign-in says when to come back: the sheet says that it waits, and tries again
// a few times before it gives up.
TEST_F(StartPlay, ASignInThatFindsTheServiceBusyWaitsAndTriesAgain) {
    service.busyAnswers = 10;
    game.type("SignIn.name", "旅人");
    game.type("SignIn.password", "open sesame");
    game.tapLabel("登录");
    ASSERT_TRUE(game.playUntil([&] { return game.sees("服务器繁忙，1秒后自动重试…"); }, 1));
    EXPECT_TRUE(game.playUntil([&] { return game.sees("登录失败，请稍后再试"); }, 5));
    // Of ten busy answers four are used up: the first try and three more before the sheet gives
    // up.
    EXPECT_EQ(service.busyAnswers, 6);

    // Two busy answers are fewer than the tries allowed, so the third try gets through and the
    // user id appears.
    service.busyAnswers = 2;
    game.tapLabel("游客登录");
    ASSERT_TRUE(game.playUntil([&] { return game.sees("服务器繁忙，1秒后自动重试…"); }, 1));
    game.look("sign-in-waiting");
    EXPECT_TRUE(game.playUntil([&] { return !game.userId().empty(); }, 3));
    EXPECT_EQ(service.busyAnswers, 0);
}

// A change of direction in the name would turn the header's "(0转)" around.
TEST(NamePlay, ANameThatWouldSteerTheHeaderIsRefused) {
    PlayDriver game;
    game.tapLabel("开始冒险");
    // One name is blank and the other hides U+202E, which makes the text after it run from right
    // to left. Both must leave the naming sheet open.
    for (const char* name : {"   ", "甲\u202E乙"}) {
        game.type("XiuGaiName.inputField", name);
        game.tap("XiuGaiName.ok");
        EXPECT_TRUE(game.sees("请检查命名是否合规"));
        EXPECT_TRUE(game.shown("PlayerManager.xiuGaiName"));
    }
    game.look("rename-refused");
    game.type("XiuGaiName.inputField", "甲乙");
    game.tap("XiuGaiName.ok");
    game.play(0.1);
    EXPECT_TRUE(game.sees("甲乙(0转)"));
}

TEST_F(StartPlay, AMinorIsToldWhyTheGameEnds) {
    game.tapLabel("我未满18周岁");
    tapAndWait("游客登录");
    game.look("play-time-notice");
    // Signing in only brings up the notice; the game ends when its button is tapped.
    EXPECT_FALSE(game.engine().quitRequested);
    game.tapLabel("退出游戏");
    EXPECT_TRUE(game.engine().quitRequested);
}

TEST_F(StartPlay, TheAnnouncementIsLiteralTextAndAnAdCoversTheScreenUntilClosed) {
    // The tags are part of the message on purpose: they must appear as typed and not turn the text
    // bold.
    service.command({"announce", "今晚<b>八点</b>维护，请各位道友提前保存进度"});
    tapAndWait("游客登录");
    game.getStarted();
    EXPECT_TRUE(game.sees("今晚<b>八点</b>维护"));

    RewardedAds& ads = game.engine().services->ads;
    ads.initialise({}, {});
    game.play(0.1);
    const auto ad = ads.makeAd(1);
    int closed = 0;
    // The ad is shown from within the callback that reports it loaded, so it is never shown too
    // early.
    ad->load({.loaded = [&] { ad->show({.closed = [&] { ++closed; }}); }});
    // After 2.5 seconds the ad still has time to run. Closing it then must call back exactly once
    // and clear the screen.
    game.play(2.5);
    EXPECT_TRUE(game.sees("剩余3秒"));
    game.look("ad");
    tapAndWait("关闭广告");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(game.sees("模拟广告"));
}

} // namespace
} // namespace morvane
