/*
 * Drives the attributes and rebirth pages by tapping captions and reading the text shown, for a
 * new character and for a late one. Each test creates its own driver and calls getStarted before
 * it taps. The tests change player() directly, and do so before opening the page that is to show
 * the change.
 */
#include "state/player_manager.h"
#include "support/veteran.h"
#include "support/window/play_driver.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Attributes, ANewcomerReadsThePanelAndThePillsOfATier) {
    PlayDriver game;
    game.getStarted();
    game.tapLabel("属性");
    EXPECT_TRUE(game.sees("暴击基数:10"));
    EXPECT_TRUE(game.sees("名望提供装备攻击力加成:0%(0)"));
    game.look("attributes-new");

    game.tap("ShuXing.seeDetail", 0);
    EXPECT_TRUE(game.sees("战力丸:0"));
    // The pill sheet lies in front, so the button beneath cannot be tapped until Esc closes it.
    EXPECT_FALSE(game.canTap("ShuXing.seeDetail"));
    game.look("attributes-pills-new");
    game.pressEscape();
    EXPECT_TRUE(game.sees("一阶药丸服用数:0"));
}

TEST(Attributes, AVeteranFindsTheSummaryAfreshOnEachOpening) {
    PlayDriver game;
    game.getStarted();
    becomeVeteran();
    game.tapLabel("属性");
    EXPECT_TRUE(game.sees("攻击力:33423924"));
    game.look("attributes-veteran");
    game.tap("ShuXing.seeDetail", 6);
    EXPECT_TRUE(game.sees("战力丸:61"));
    game.look("attributes-pills-veteran");
    game.tapLabel("返回");
    game.look("attributes-veteran-tiers");
    game.tap("ShuXing.seeDetail", 6);

    // Leaves with the pill sheet still open; it must be gone, and the values written next must
    // show on the following visit.
    game.tapLabel("修炼");
    EXPECT_FALSE(game.sees("战力丸:61"));
    player().playerData.baoJiJiShu = 400'000'000'000'000;
    player().playerData.leiXi = 128;
    game.tapLabel("属性");
    EXPECT_TRUE(game.sees("雷系:128级"));
    game.look("attributes-huge");
}

TEST(Attributes, BothPagesSayWhatTheBlessingOfAnEarlierDayAddsUntilTheTowerOpens) {
    PlayDriver game;
    game.getStarted();
    becomeVeteran(); // The rare 激进, and the tower not opened since the day it was picked.
    const std::string_view note = "含往日星界赐福：三维基数+1300（计入加成前）\n进入魔塔时清除";
    game.tapLabel("属性");
    EXPECT_TRUE(game.sees("暴击基数:191310"));
    EXPECT_TRUE(game.sees(note));
    game.look("attributes-blessing");
    game.tapLabel("修炼");
    game.tapLabel("转生");
    EXPECT_TRUE(game.sees("暴击基数:191310"));
    EXPECT_TRUE(game.sees(note));
    game.look("rebirth-blessing");

    // Opening the tower page is enough to end the blessing; no fight is tapped.
    game.tapLabel("魔塔");
    game.tapLabel("修炼");
    game.tapLabel("转生");
    // The drop is 191310 - 189367 = 1943, more than the note's 1300, because the note counts the
    // base before bonuses.
    EXPECT_TRUE(game.sees("暴击基数:189367"));
    EXPECT_FALSE(game.sees(note));
    game.look("rebirth-blessing-ended");
}

} // namespace
} // namespace morvane
