/*
 * Opens the panels for mind methods and titles and checks the bonuses they show and the title that
 * the player wears. A title has to be earned before it can be equipped, and equipping stores its
 * finished text in the record.
 */
#include "rules/titles.h"
#include "support/saving.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(MindMethods, ShowTheFlatExperienceOfEachAndOfAll) {
    TestGame game;
    // The methods give 25, 100 and 300 per level, so 3 x 25 + 2 x 100 + 1 x 300 = 575.
    player().xinFa = {3, 2, 1};
    game.call("XinFa.openXinFa");
    std::string shown;
    for (const Row& row : game.rows("XinFa.methods")) shown += row.note + row.detail + " ";
    EXPECT_EQ(shown, "3星力获取+75 2星力获取+200 1星力获取+300 ");
    EXPECT_EQ(game.text("XinFa.zongJiXinLiHuoQuText"), "星力获取+575");
}

TEST(Titles, OnlyAnEarnedTitleIsWornAndKeepsItsTierUntilEquippedAgain) {
    TestGame game;
    // Numbers outside the list are ignored silently, whereas an unearned title gets an answer.
    for (const int number : {0, 7}) game.call("ChengHao.zhuangBeiChengHao", number);
    EXPECT_EQ(game.message(), "");
    game.call("ChengHao.zhuangBeiChengHao", 4);
    EXPECT_EQ(game.message(), "未获得该称号");
    EXPECT_TRUE(player().chengHao.absent());

    // Tier 2 starts at counter 2 and tier 3 at 5, so 4 is still tier 2.
    for (const auto& [counter, tier] : {std::pair{1, "1"}, {2, "2"}, {4, "2"}, {5, "3"}}) {
        const std::string before = player().chengHao.get();
        earnTitle(Title::crimsonDestroyer, counter);
        game.call("ChengHao.openChengJiu");
        // A higher counter doesn't touch the worn text until the title is equipped again.
        EXPECT_EQ(player().chengHao.get(), before);
        game.call("ChengHao.zhuangBeiChengHao", 4);
        EXPECT_EQ(player().chengHao.get(), std::string("<color=red>[(") + tier + "阶)猩红破坏者]</color>");
    }

    earnTitle(Title::demonHunter, 5);
    game.call("ChengHao.zhuangBeiChengHao", 3);
    EXPECT_EQ(player().chengHao.get(), "<color=#FFB4B4>[恶魔猎人]</color>");
    EXPECT_EQ(game.message(), "装备称号成功");
    EXPECT_EQ(game.rows("ChengHao.chengHao")[4].detail, "无尽碎片收益+20%/40%/60%");
}

} // namespace
} // namespace morvane
