/*
 * Plays the pet screens through the window as a player would: labels and actions are tapped, and
 * the result is read from what is on screen and from player(). Each test starts a driver, calls
 * getStarted(), changes the save behind player() and only then opens 宠物. Where an outcome depends
 * on chance, the next draw is set through game.random.next just before the tap that uses it. The
 * calls to look() name the picture of the state reached so far.
 */
#include "platform/text.h"
#include "state/player_manager.h"
#include "support/full_save.h"
#include "support/veteran.h"
#include "support/window/play_driver.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Opens the first egg and lets Enter stand for the tap on 孵化. The notice of the hatched pet is
// left open, so the caller has to close it with 确定 before going on.
void hatch(PlayDriver& game) {
    game.tapLabel("宠物蛋");
    game.tap("ChongWu.detailedAttributeForBeiBaoLan", 0);
    game.pressEnter();
}

TEST(PetPlay, APlayerHatchesFeedsRerollsDeploysAndReleases) {
    PlayDriver game;
    game.getStarted();
    player().playerData.jingJie = 21;
    Data::ChongWu& supplies = player().chongWu;
    // Three eggs cover the three hatchings below: one by taps and two through hatch(). The new
    // entries are copies of the first, so the bag must not be empty here.
    supplies.beiBaoLan.resize(3, supplies.beiBaoLan.front());
    supplies.gaoJiSiLiao = supplies.pinZhiShuaXinShu = supplies.chengZhangXinShu = supplies.moFaShuaXinShu =
        2;
    game.tapLabel("宠物");
    game.look("pets-new");
    game.tap("ChongWu.detailedAttributeForBeiBaoLan", 0);
    game.look("pets-egg");
    game.tapLabel("孵化");
    EXPECT_TRUE(game.sees("孵化成功"));
    EXPECT_TRUE(game.sees("刺客兔"));
    EXPECT_TRUE(game.sees("劣质"));
    game.play(1);
    game.look("pets-hatched");
    game.tapLabel("确定");
    EXPECT_FALSE(game.sees("孵化成功"));

    EXPECT_FALSE(game.looksOffLabel("喂食一次"));
    game.tapLabel("喂食一次");
    EXPECT_TRUE(game.sees("Lv.2"));
    game.tapLabel("全部喂食");
    // With nothing left to feed, both can only refuse.
    EXPECT_TRUE(game.looksOffLabel("喂食一次") && game.looksOffLabel("全部喂食"));
    // The button looks switched off but still takes a tap, and answers it with the reason. The
    // same tap that raised the level before must now bring up the refusal.
    game.play(1);
    game.tapLabel("喂食一次");
    EXPECT_TRUE(game.sees("你还没有宠物饲料"));
    // 魔法 is not a reroll but the tab that has to be open before 刷新魔法 can be tapped, so the order
    // of the list matters.
    for (const char* reroll : {"刷新品质", "刷新成长", "魔法", "刷新魔法"}) game.tapLabel(reroll);
    EXPECT_TRUE(game.sees("魔法刷新成功"));
    // Tapping 未锁定 locks the pet. The reroll after it must be refused, and pinZhi must still be 1.
    game.tapLabel("未锁定");
    game.tapLabel("培养");
    game.tapLabel("刷新品质");
    EXPECT_TRUE(game.sees("请先取消锁定"));
    EXPECT_EQ(player().chongWuData.pinZhi, 1);
    game.play(1);
    game.look("pets-raising");

    // Each roll fixes which pet comes out: 60 gives 浮灵鱼 and 90 gives 虚空海星. Both go to the bar in
    // that order, which the positions tapped further down rely on.
    for (const double roll : {60, 90}) {
        game.random.next = {roll};
        hatch(game);
        EXPECT_TRUE(game.sees(roll == 60 ? "浮灵鱼" : "虚空海星"));
        if (roll == 60) game.look("pets-hatched-bar");
        game.tapLabel("确定");
    }
    EXPECT_FALSE(game.sees("孵化成功"));
    game.play(1);
    game.tapLabel("宠物栏");
    // Builds the caption exactly as the bar draws it, level and name on two lines, because
    // placeOf() finds an item by its text.
    const auto nameLine = [](const Data::ChongWuData& pet) {
        return formatted("Lv.{0}\n{1}", pet.Lv, pet.name);
    };
    // The secondary pet in the first cell is drawn as large as the others, its name as low.
    EXPECT_EQ(game.placeOf(nameLine(player().chongWuLan.at(0))).top(),
              game.placeOf(nameLine(player().chongWuLan.at(1))).top());
    game.look("pets-bar");
    // The numbers are positions in the bar as the tap before has left it, so these steps cannot
    // change places. In the end 浮灵鱼 is first in the bar and 虚空海星 is on the pet screen.
    game.tap("ChongWuLan.choiceChongWu", 1);
    game.look("pets-choice");
    game.tapLabel("出战");
    game.tap("ChongWuLan.choiceChongWu", 1);
    game.tapLabel("设为副宠");
    game.tap("ChongWuLan.choiceChongWu", 0);
    game.tapLabel("放生");
    EXPECT_FALSE(game.canTap("ChongWuLan.fangSheng"));
    // All feed was used up earlier, so these five come from the release alone.
    EXPECT_EQ(supplies.puTongSiLiao, 5);
    EXPECT_EQ(player().chongWuLan.at(0).name.get(), "浮灵鱼");
    game.pressEscape();
    EXPECT_TRUE(game.sees("虚空海星"));
}

TEST(PetPlay, EvolutionLooksSwitchedOffYetSaysWhy) {
    PlayDriver game;
    game.getStarted();
    player().playerData.jingJie = 21;
    game.tapLabel("宠物");
    EXPECT_TRUE(game.looksOff("ChongWu.jinHua"));
    // A control that does work must not look switched off, or the check above would prove nothing.
    EXPECT_FALSE(game.looksOff("ChongWuLan.openChongWuLan"));
    game.tap("ChongWu.jinHua");
    EXPECT_EQ(game.message(), "暂未开放宠物进化");
}

TEST(PetPlay, AVeteranReachesEveryEggAndCelebratesAQuality) {
    PlayDriver game;
    game.getStarted();
    becomeVeteran();
    // The assignment replaces the whole save, so the values for this test are set after it.
    player() = fullSave();
    player().playerData.maxHP = 400'000'000'000'000;
    player().chongWuData.Lv = 1234;
    player().chongWuData.Exp = 1'000'000;
    player().chongWuData.pinZhi = 7;
    Data::ChongWu& supplies = player().chongWu;
    // With 43 entries the last has index 42, which is the one tapped near the end to reach the far
    // end of the bag.
    supplies.beiBaoLan.resize(43, supplies.beiBaoLan.front());
    supplies.puTongSiLiao = supplies.gaoJiSiLiao = supplies.pinZhiShuaXinShu = 123'456'789'012'345;
    game.tapLabel("宠物");
    game.random.next = {0};
    game.tapLabel("刷新品质");
    EXPECT_TRUE(game.sees("宠物品质已达魔王"));
    game.play(1);
    game.look("pets-tip");
    game.pressEnter();
    game.look("pets-veteran");
    game.tap("ChongWu.seeCaiLiao", 1);
    EXPECT_TRUE(game.sees("使用后宠物经验+1000"));
    EXPECT_TRUE(game.sees("数量 123456789012345")) << "the count in full, which the panel shortens";
    game.pressEnter();
    EXPECT_EQ(game.message(), "") << "a pet item has no default button";
    game.pressEscape();
    game.tapLabel("魔法");
    game.look("pets-magics");
    game.tap("ChongWu.zhuanShuMoFa");
    EXPECT_TRUE(game.message().starts_with("魂阎爆破:第二次出手"));
    game.look("pets-explanation");

    game.tapLabel("宠物蛋");
    game.tap("ChongWu.detailedAttributeForBeiBaoLan", 0);
    EXPECT_TRUE(game.sees(formatted("数量 {0}", supplies.beiBaoLan.front().wuPinShuLiang)));
    game.look("pets-veteran-egg");
    game.pressEscape();
    game.tap("ChongWu.detailedAttributeForBeiBaoLan", 42);
    game.tapLabel("孵化");
    EXPECT_TRUE(game.sees("宠物栏已满"));
    game.pressEscape();
    game.play(1);
    game.look("pets-veteran-eggs");
    game.tapLabel("能力");
    game.look("pets-veteran-stats");
    game.tapLabel("宠物栏");
    game.look("pets-veteran-bar");
}

} // namespace
} // namespace morvane
