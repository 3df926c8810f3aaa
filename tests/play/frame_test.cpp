/*
 * Checks the frame around the pages: the first start, level gates, where Esc leads, and notices
 * about a bad save. Restarts go through the data folder, so what is seen afterwards was really
 * stored. The first test does without getStarted because the opening help and naming are its
 * subject.
 */
#include "state/player_manager.h"
#include "support/window/play_driver.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Frame, ANewcomerReadsTheHelpTakesANameAndFindsItAgain) {
    PlayDriver game;
    game.look("help");
    EXPECT_TRUE(game.sees("11级开放宠物，15级术法，18级天赋，21级魔塔，80级可以转生。"));
    // The help lies in front and blocks the buttons behind it.
    EXPECT_FALSE(game.canTap("Main.beiBao"));
    game.pressEnter();

    // The refused name leaves the dialog open, so a second name can be typed straight away.
    game.type("XiuGaiName.inputField", "名字太长了啊");
    game.tap("XiuGaiName.ok");
    EXPECT_TRUE(game.sees("请检查命名是否合规"));
    game.look("rename");
    game.type("XiuGaiName.inputField", "<b>侠");
    game.pressEnter();

    game.restart();
    // The tag in the name is kept as plain characters, through the save as well.
    EXPECT_EQ(player().name.get(), "<b>侠");
    EXPECT_TRUE(game.canTap("Main.beiBao"));
}

TEST(Frame, GatesRefuseAndEscapeLeadsHome) {
    PlayDriver game;
    game.getStarted();
    game.tapLabel("魔塔");
    EXPECT_TRUE(game.sees("白银级冒险家一级(21级)可进入魔塔"));
    game.look("gate");

    game.play(1);
    game.tapLabel("设置");
    game.look("settings");
    EXPECT_TRUE(game.sees("15级开放。上传间隔2小时，下载间隔36小时。"));
    EXPECT_FALSE(game.canTap("LvLimitController.chongWuLimit"));
    game.pressEscape();
    EXPECT_TRUE(game.canTap("LvLimitController.chongWuLimit"));
}

// The lit tab is the switched-off one.
TEST(Frame, TheExpeditionLeadsBackToWhereItWasOpened) {
    PlayDriver game;
    game.getStarted();
    game.tapLabel("神游");
    EXPECT_TRUE(game.shown("World.shenYouGo"));
    // Opened from the cultivation page, the expedition keeps that tab lit; opened from the world
    // page below, Esc returns there instead.
    EXPECT_FALSE(game.enabled("Main.xiuLianBt"));
    EXPECT_TRUE(game.enabled("Main.shiJieBt"));
    game.pressEscape();
    EXPECT_FALSE(game.shown("World.shenYouGo"));
    EXPECT_TRUE(game.shown("Main.xiuLianObj"));
    EXPECT_FALSE(game.shown("Main.shiJieObj"));

    game.tapLabel("世界");
    game.tap("World.checkLv11");
    game.pressEscape();
    EXPECT_TRUE(game.shown("Main.shiJieObj"));
    EXPECT_FALSE(game.enabled("Main.shiJieBt"));
}

TEST(Frame, TroubleWithTheSaveIsToldAboveEverything) {
    PlayDriver game;
    game.getStarted();
    // Closes the game before writing, so that its own saving on exit cannot replace the planted
    // file, and launches it again to read that file.
    const auto restartOn = [&game](std::string_view save, std::string_view name = "saveData.vardenix") {
        game.close();
        game.files.write(game.folder.path() + "/" + std::string(name), save);
        game.launch();
    };

    restartOn("rubbish");
    game.look("save-damaged");
    game.tap("PlayerSaveProgress.dismissNotice");
    EXPECT_TRUE(game.sees("云游子"));
    EXPECT_FALSE(game.engine().quitRequested);

    restartOn("rubbish", "saveData.vardenix.previous");
    game.look("save-fallback-damaged");
    game.tap("PlayerSaveProgress.dismissNotice");
    EXPECT_TRUE(game.sees("云游子"));

    restartOn("morvane-save 2 from a newer game");
    game.look("save-newer");
    // For a save from a newer game Esc quits, whereas the notice about a damaged one is dismissed
    // and play goes on.
    game.pressEscape();
    EXPECT_TRUE(game.engine().quitRequested);
}

} // namespace
} // namespace morvane
