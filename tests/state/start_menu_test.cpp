/*
 * Runs the game from its start scene against a test service and checks which scene, sheet or
 * notice the player ends up with. The fixture waits out the launch, its helpers press sign-in
 * controls by name and wait for the answers, and the tests then read the shown texts, the log, the
 * preferences and the files. In between, tests change the service's condition, the clock or the
 * disk, which the game meets at its next request, frame or launch. The account remembered on the
 * device carries over from one launch to the next, so several tests sign out, or damage its file,
 * to get the sheet back.
 */
#include "platform/services.h"
#include "state/player_manager.h"
#include "support/test_game.h"
#include "support/test_service.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace morvane {
namespace {

using testing::HasSubstr;
using testing::Not;

struct StartScene : testing::Test {
    StartScene() { game.awaitAnswers(); }

    void signIn() {
        game.call("SignIn.asGuest");
        game.awaitAnswers();
    }
    // The clock is set before the sign-in, because whether a minor is admitted depends on the time
    // at which the check is made.
    void signInAsMinor(DateTime time) {
        game.clock.set(time);
        game.call("SignIn.toggleMinor");
        signIn();
    }
    void restart() {
        game.restart();
        game.awaitAnswers();
    }
    // The scene alone is not enough: the notice may stand over the game scene, and a requested
    // quit only sets a flag.
    bool playing() { return game.game().inGameScene() && !game.shown("PlayTime.notice") && !quitting(); }
    bool quitting() { return game.engine().quitRequested; }

    // Midnight at the start of a Friday, so hours added to it read as times of that day: plus 20
    // is 20:00.
    const DateTime friday{2026, 3, 6};
    // Declared before the game, which is constructed with it: members are initialised in this
    // order and destroyed in reverse.
    TestService service;
    TestGame game{service, Arrival::startScene};
};

TEST_F(StartScene, CancellingQuitsWithoutMakingASave) {
    game.call("SignIn.cancel");
    game.play(0.1);
    EXPECT_TRUE(quitting());
    EXPECT_THAT(game.log.text, HasSubstr("encounter exception:80002 message:"));
    EXPECT_THAT(game.log.text, HasSubstr("登录取消"));
    game.close();
    // Checked after the close, so that a save written on the way out would be found too.
    EXPECT_TRUE(std::filesystem::is_empty(game.folder.path()));
}

TEST_F(StartScene, TheSheetStaysOpenUntilTheServerAnswersSense) {
    using enum TestService::Condition;
    // The sheet is used again without a restart, so a failed try must leave it ready for the next
    // one.
    for (const auto condition : {stopped, hanging, garbage}) {
        service.condition = condition;
        game.call("SignIn.asGuest");
        game.play(16);
        EXPECT_TRUE(game.shown("SignIn.sheet"));
        EXPECT_THAT(game.text("SignIn.message"), HasSubstr("请稍后再试"));
    }
    service.condition = up;
    signIn();
    EXPECT_TRUE(playing());
    EXPECT_THAT(game.log.text, HasSubstr("login sucess:" + game.userId() + "\n"));
    // The token is taken from the last request sent, and at() throws if that request carried none,
    // so the check cannot pass on an empty token.
    EXPECT_THAT(game.log.text, Not(HasSubstr(game.transport.sent.back().headers.at("X-Session-Token"))));
}

TEST_F(StartScene, ClosingAtAnyFrameOfTheLoadKeepsTheSave) {
    signIn();
    player().name = "云游子";
    // The first restart stores the name; the following ones cut a load short after 0, 1, 2 and 3
    // frames, the last of these by the restart below. A close that wrote a half-loaded player
    // would lose the name.
    for (int frames = 0; frames < 4; ++frames) {
        game.restart();
        game.play(frames / 60.0);
    }
    restart();
    EXPECT_EQ(player().name, "云游子");
}

TEST_F(StartScene, MinorsPlayOnlyInTheirHour) {
    // Admission runs from 20:00 up to but not including 21:00 on Friday, Saturday and Sunday. So
    // 20.99 is Friday 20:59:24 and passes, 21 does not, 44.5 is Saturday 20:30, and -4 and 92.5
    // are 20:00 on Thursday and 20:30 on Monday, both refused.
    const std::pair<double, bool> hoursFromFriday[] = {{-4, false},   {19.99, false}, {20, true},
                                                       {20.99, true}, {21, false},    {44.5, true},
                                                       {68.5, true},  {92.5, false}};
    for (const auto& [hours, admitted] : hoursFromFriday) {
        signInAsMinor(friday.plusHours(hours));
        EXPECT_EQ(game.game().inGameScene(), admitted) << hours;
        EXPECT_EQ(game.shown("PlayTime.notice"), !admitted) << hours;
        // Without the sign-out the restart would go on with the remembered account, and the next
        // round would find no sheet.
        game.engine().services->accounts.signOut();
        restart();
    }
}

TEST_F(StartScene, TheEndOfTheHourEndsTheGameOfARememberedMinorToo) {
    // This is 20:59:57, so the three seconds played below end exactly at 21:00. With the service
    // stopped, the remembered account and the device's clock have to suffice.
    signInAsMinor(friday.plusHours(21).plusSeconds(-3));
    service.condition = TestService::Condition::stopped;
    restart();
    EXPECT_TRUE(playing());
    game.play(3);
    EXPECT_TRUE(game.shown("PlayTime.notice"));
    EXPECT_FALSE(quitting());
    // The notice comes first and the quit follows within these 15 seconds, which also forget the
    // account.
    game.play(15);
    EXPECT_TRUE(quitting());
    EXPECT_THAT(game.log.text, HasSubstr("code: 1030 error Message: "));
    EXPECT_EQ(game.userId(), "");
}

TEST_F(StartScene, ALaterPermissionLoadsNothingAgainAndAnAbandonedCheckQuits) {
    signIn();
    restart();
    // This name exists only in memory so far; loading the save again would bring the old one back.
    player().name = "云游子";
    game.engine().services->playTime.startUp(game.userId());
    game.play(0.1);
    EXPECT_TRUE(playing());
    EXPECT_EQ(player().name, "云游子");

    game.engine().services->playTime.startUp("somebody else");
    EXPECT_TRUE(quitting());
}

TEST_F(StartScene, LogoutSavesEvenWithoutTheServerAndTheGuestKeepsTheirAccount) {
    signIn();
    const std::string guest = game.userId();
    player().name = "云游子";
    service.condition = TestService::Condition::hanging;
    game.call("LogOut.logOut");
    // The service hangs, so the logout has to finish within three seconds without its answer.
    ASSERT_TRUE(game.playUntil([&] { return quitting(); }, 3));
    EXPECT_EQ(game.engine().prefs.getInt(playTimeCheckPassedKey), 0);

    service.condition = TestService::Condition::up;
    // A kill gives no further chance to save, so the name found below must have been written by
    // the logout itself.
    game.kill();
    game.launch();
    game.awaitAnswers();
    ASSERT_TRUE(game.shown("SignIn.sheet"));
    signIn();
    EXPECT_EQ(game.userId(), guest);
    EXPECT_EQ(player().name, "云游子");
}

TEST_F(StartScene, AFailedSignOutEndsTheLogout) {
    signIn();
    const std::string accountFile = game.folder.path() + "/account";
    std::filesystem::remove(accountFile);
    // A directory with something in it can be neither written as a file nor replaced by one, so
    // the sign-out cannot change the account file. The game then plays on with its passed check
    // still recorded.
    std::filesystem::create_directories(accountFile + "/in-the-way");
    game.call("LogOut.logOut");
    game.awaitAnswers();
    EXPECT_TRUE(playing());
    EXPECT_EQ(game.engine().prefs.getInt(playTimeCheckPassedKey), 1);
}

// With no sound copy left, the sheet says why it is back, and the damaged file is kept.
TEST_F(StartScene, AnAccountFileDamagedPastItsCopySaysSoOnTheSheet) {
    signIn();
    game.close();
    const std::string accountFile = game.folder.path() + "/account";
    for (const std::string& path : {accountFile, accountFile + ".previous"})
        game.files.write(path, "{\"guest");
    game.launch();
    game.awaitAnswers();
    ASSERT_TRUE(game.shown("SignIn.sheet"));
    EXPECT_EQ(game.text("SignIn.message"), "账号记录已损坏，也没有可用的备份，需要重新登录。");
    signIn();
    EXPECT_TRUE(playing());
    // Both unreadable files are kept under numbers of their own, so neither overwrites the other.
    EXPECT_THAT(game.text("PlayerSaveProgress.noticeText"), HasSubstr(accountFile + ".damaged-2"));
    EXPECT_EQ(game.files.read(accountFile + ".damaged-1"), "{\"guest");
}

// A first start whose service inside the game cannot start says why on the sheet, and every try says it
// again. Once the cause is gone, the next try starts the service and signs in, in the same run, and the game
// does not tell of trouble that is over.
TEST_F(StartScene, AServiceThatCannotStartSaysWhyOnTheSheetUntilATryStartsIt) {
    const std::string why = "磁盘已满，游戏内置的服务无法启动，请腾出一些空间后再试";
    // The kill comes before the folder is emptied, so that nothing is written back and the launch
    // is a true first start.
    game.kill();
    std::filesystem::remove_all(game.folder.path());
    std::filesystem::create_directory(game.folder.path());
    game.transport.downFor = why;
    game.launch();
    game.awaitAnswers();
    ASSERT_TRUE(game.shown("SignIn.sheet"));
    EXPECT_EQ(game.text("SignIn.message"), why);
    signIn();
    EXPECT_TRUE(game.shown("SignIn.sheet"));
    EXPECT_EQ(game.text("SignIn.message"), why);

    game.transport.causeGone = true;
    signIn();
    EXPECT_TRUE(playing());
    EXPECT_THAT(game.text("PlayerSaveProgress.noticeText"), Not(HasSubstr("磁盘已满")));
    EXPECT_NE(game.userId(), "");
}

TEST_F(StartScene, ATokenThatTheServerHasLostLeadsToANewSignIn) {
    signIn();
    // Only the sessions go and the account stays. The refused request leaves the running game
    // alone; the sheet appears at the next start.
    service.sql("DELETE FROM sessions");
    game.engine().services->backend.find(Query("Version"));
    game.awaitAnswers();
    EXPECT_TRUE(playing());
    restart();
    EXPECT_TRUE(game.shown("SignIn.sheet"));
}

// The service inside the game is this device's own. When its database has lost the guest's account, emptied
// or cut short, it makes the guest again under the user id that the device remembers, whether the game meets
// the loss on its first request or at the sign-in, and the player is told what was lost with it.
TEST_F(StartScene, AGuestThatTheDatabaseLostIsMadeAgainUnderTheSameUserId) {
    signIn();
    const std::string guest = game.userId();
    for (const bool signedOut : {false, true}) {
        SCOPED_TRACE(signedOut ? "at the sign-in" : "at the first request");
        if (signedOut) {
            game.call("LogOut.logOut");
            game.awaitAnswers();
        }
        game.close();
        service.startOnEmptyDatabase();
        game.launch();
        game.awaitAnswers();
        if (signedOut) signIn();
        ASSERT_TRUE(playing());
        // A remembered guest can reach the game scene without the service, so a request is made
        // for the loss to be noticed.
        game.engine().services->backend.find(Query("Version"));
        game.awaitAnswers();
        EXPECT_EQ(game.userId(), guest);
        // Exactly one row: the guest is made again once, not beside a second account.
        EXPECT_EQ(service.sql("SELECT userId FROM accounts"),
                  (std::vector<server::Database::Values>{{guest}}));
        EXPECT_THAT(game.text("PlayerSaveProgress.noticeText"), HasSubstr("用户ID不变"));
        EXPECT_THAT(game.text("PlayerSaveProgress.noticeText"), HasSubstr("排行榜记录和云存档已经丢失"));
        restart();
        EXPECT_TRUE(playing());
        EXPECT_EQ(game.userId(), guest);
    }
}

// A hosted service, which anybody may call, takes no user id from a device: the guest it has lost is a new
// one.
TEST(HostedService, NeverMakesAGuestAgainUnderTheUserIdThatTheDeviceSends) {
    TestService service(TestService::Hosting::hosted);
    // Without the start scene argument the game signs in as a guest by itself, so a user id is
    // there as soon as the answers are in.
    TestGame game(service);
    game.awaitAnswers();
    const std::string guest = game.userId();
    game.close();
    service.startOnEmptyDatabase();
    game.launch();
    game.awaitAnswers();
    game.engine().services->backend.find(Query("Version"));
    game.awaitAnswers();
    // The refused guest is dropped from the device at once, so the next sign-in cannot bring the
    // old user id back.
    EXPECT_EQ(game.userId(), "");
    game.restart(); // Signs in as the guest again.
    game.awaitAnswers();
    EXPECT_NE(game.userId(), "");
    EXPECT_NE(game.userId(), guest);
    EXPECT_TRUE(service.sql("SELECT 1 FROM accounts WHERE userId = ?", {guest}).empty());
}

} // namespace
} // namespace morvane
