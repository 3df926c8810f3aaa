// Synthesis: its recipes, its costs and its view.
#include "support/inventory_fixture.h"

namespace morvane {
namespace {

using enum Stock;

// The order must match the columns of costs, since hold and counts pair stocks and numbers by
// position.
constexpr std::array stocks{starStones, starCrystals, ironOre,   forgeCrystal,
                            meteorOre,  soulStones,   daoStones, championTokens};
// One row for each tier, found from the thousands of the recipe code: 3003 reads row 2.
const std::vector<Long> costs[]{
    {50'000, 1000, 500, 300, 300, 0, 0, 0},
    {400'000, 5000, 2000, 1500, 1500, 0, 0, 0},
    {1'000'000, 10'000, 15'000, 10'000, 10'000, 200, 500, 10},
};

class Synthesis : public InventoryFixture {
protected:
    void chooseWithExactCost(int code) {
        // The stocks have to be set before calCaiLiaoNumb, which takes the snapshot that the cost
        // view shows.
        hold(stocks, costs[code / 1000 - 1]);
        game.call("HeCheng.calCaiLiaoNumb");
        game.call("HeCheng.choice", code);
    }
};

TEST_F(Synthesis, EveryRecipeMakesItsPieceForItsTiersCost) {
    const Texts classes{"剑", "枪", "杖", "弓", "甲", "匕", "袍"};
    // The pink recipes ask for a purple piece of their own class at ten. Worn ones will do, and
    // the comparison at the end shows that they are not used up.
    for (const EquipmentClass kind : equipmentClasses)
        bar.push_back(factory.make(kind, Quality::advanced, 10));
    const auto models = bar;
    for (int tier = 1; const char* quality : {"普通", "高级", "稀有"}) {
        // The codes run from 1001 to 1007, then from 2001 and 3001; tier moves on once, as this
        // inner loop starts.
        for (int code = 1000 * tier++ + 1; const std::string& kind : classes) {
            chooseWithExactCost(code++);
            ASSERT_TRUE(saves("HeCheng.heCheng"));
            EXPECT_EQ(bag.back().wuPinType1, kind);
            EXPECT_EQ(bag.back().wuPinPinZhi, quality);
            EXPECT_EQ(bag.back().wuPinQiangHuaLv, 0);
            EXPECT_THAT(counts(stocks), testing::Each(0));
            EXPECT_FALSE(game.shown("HeCheng.xiangXiGo"));
        }
    }
    EXPECT_EQ(bar, models);
}

TEST_F(Synthesis, APinkPieceNeedsItsOwnPurpleOneAtTenAtHand) {
    // Each piece misses in one way: the level is 9, the class is wrong, or the quality is wrong.
    // The right one lies in a stored set, which does not count.
    bag = {factory.ziZhang(9), factory.ziGong(15), factory.fenZhang(15)};
    player().zhuangBeiLan2 = {factory.ziZhang(10)};
    chooseWithExactCost(3003);
    EXPECT_FALSE(game.shown("HeCheng.affordable"));
    EXPECT_FALSE(saves("HeCheng.heCheng"));
    EXPECT_EQ(game.message(), "材料不足合成失败");
    bag.assign(2, factory.ziZhang(10));
    chooseWithExactCost(3003);
    EXPECT_TRUE(game.shown("HeCheng.affordable"));
    EXPECT_EQ(game.rows("HeCheng.costs")[7].detail, "2/1");
    EXPECT_EQ(game.rows("HeCheng.costs")[7].sprite, "材料/紫杖+10");
    game.call("HeCheng.heCheng");
    EXPECT_EQ(game.message(), "合成辉映流光-黎明成功");
}

TEST_F(Synthesis, WhatWasLostSinceOpeningIsMissed) {
    chooseWithExactCost(1001);
    // The recipe was affordable when it was chosen, but heCheng counts again, both the stocks and
    // the worn piece.
    --held(meteorOre);
    EXPECT_FALSE(saves("HeCheng.heCheng"));
    bar = {factory.ziJian(10)};
    chooseWithExactCost(3001);
    bar.clear();
    EXPECT_FALSE(saves("HeCheng.heCheng"));
    EXPECT_TRUE(bag.empty());
}

TEST_F(Synthesis, AFullBackpackRefusesBeforeTheRecipeIsLookedAt) {
    // With room in the bag and no recipe chosen, the call gives no message and still saves.
    EXPECT_TRUE(saves("HeCheng.heCheng"));
    EXPECT_EQ(game.message(), "");
    for (const std::size_t count : {64U, 65U}) {
        bag.assign(count, factory.lanJian());
        EXPECT_FALSE(saves("HeCheng.heCheng"));
        EXPECT_EQ(game.message(), "背包已达上限");
    }
}

TEST_F(Synthesis, TheViewShowsTheSnapshotAndIgnoresAnUnknownCode) {
    hold(stocks, {3000, 0, 0, 0, 0, 35, 0, 0});
    game.call("HeCheng.calCaiLiaoNumb");
    // These stones come after the snapshot, so the view keeps 3000. The unknown code 1008 leaves
    // recipe 1007 on display.
    held(starStones) = 4000;
    game.call("HeCheng.choice", 1007);
    game.call("HeCheng.choice", 1008);
    EXPECT_EQ(game.column("HeCheng.costs", &Row::detail),
              (Texts{"3000/50000", "0/1000", "0/500", "0/300", "0/300", "35/0", "0/0", "0/0", "0/0"}));
    EXPECT_FALSE(game.shown("HeCheng.affordable"));
    EXPECT_THAT(game.text("HeCheng.shuoMinText"), testing::StartsWith("名称:侠客战衣\n\n生命值:500~700\n"));
}

} // namespace
} // namespace morvane
