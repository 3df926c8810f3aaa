// The pill furnace: its recipes, its gates and both brews.
#include "support/inventory_fixture.h"

namespace morvane {
namespace {

using enum Stock;

// The order in which `hold` is given its amounts and `counts` returns them.
constexpr std::array stocks{starStones, starCrystals, starFlower, waterVine, glassGrass};

class Furnace : public InventoryFixture {
protected:
    // The thousands of `code` pick the tier: 3002 reads index 2, so one pill costs 70,000 stones,
    // 700 crystals and 1500 of each herb. Codes outside 1000 to 7999 would index past the tables,
    // which is why the tests of such codes call `choice` themselves. The figures are recounted
    // before the choice, because the furnace judges by them.
    void chooseWithExactCost(int code, Long pills = 1) {
        constexpr Long stones[]{10'000, 30'000, 70'000, 150'000, 300'000, 500'000, 800'000};
        constexpr Long herbs[]{200, 700, 1500, 3000, 7000, 15'000, 30'000};
        const Long money = stones[code / 1000 - 1] * pills;
        const Long herb = herbs[code / 1000 - 1] * pills;
        hold(stocks, {money, money / 100, herb, herb, herb});
        game.call("LianDan.calCaiLiaoNumb");
        game.call("LianDan.choice", code);
    }
};

TEST_F(Furnace, EveryRecipeBrewsOneAndTenAsSeparateStacks) {
    const Texts kinds{"战力丸", "护体丸", "强心丸", "增伤丸", "闪避丸", "提速丸", "真伤丸", "真防丸"};
    // One rebirth and this rank open the highest tier, so no gate stops a recipe in the loop.
    player().zhuanSheng.zhuanShengCnt = 1;
    player().wenDaoData.ZhiJie = "术法圣者";
    int recipes = 0;
    for (int tier = 0; tier < 7; ++tier) {
        for (const Row& recipe : game.rows("LianDan.recipes[" + std::to_string(tier) + "]")) {
            bag.clear();
            // Eleven pills' worth pays for the single brew and the ten with nothing over, hence
            // the zero stocks below.
            chooseWithExactCost(recipe.argument, 11);
            EXPECT_TRUE(saves("LianDan.lianDan"));
            EXPECT_TRUE(saves("LianDan.lianDan10"));
            const std::string name = std::to_string(tier + 1) + "阶" +
                                     kinds.at(static_cast<std::size_t>(recipe.argument % 1000 - 1));
            EXPECT_EQ(contents(bag), (Texts{name, name + "x10"}));
            EXPECT_THAT(counts(stocks), testing::Each(0));
            ++recipes;
        }
    }
    // Eight kinds in seven tiers would make 56; 1007 and 2008, which another test treats as no
    // recipe, are among the four left out.
    EXPECT_EQ(recipes, 52);
}

TEST_F(Furnace, TheHigherTiersAskForRebirthAndThenRank) {
    const struct {
        int code;
        Long rebirths;
        const char *rank, *message;
    } cases[]{
        {3007, 0, "入门术士", "炼制3阶真伤丸成功"},      {4001, 0, "初阶术士", "职阶达到中阶术士可炼制"},
        {4001, 0, "中阶术士", "炼制4阶战力丸成功"},      {5001, 0, "中阶术士", "职阶达到高阶术士可炼制"},
        {5001, 0, "高阶术士", "炼制5阶战力丸成功"},      {6001, 0, "初阶术士", "需一次转生"},
        {6001, 1, "高阶术士", "职阶达到术法大师可炼制"}, {7001, 0, "传说之境术士", "需一次转生"},
        {7001, 1, "术法宗师", "职阶达到术法圣者可炼制"}, {7001, 1, "", "炼制7阶战力丸成功"},
    };
    for (const auto& each : cases) {
        player().zhuanSheng.zhuanShengCnt = each.rebirths;
        player().wenDaoData.ZhiJie = each.rank;
        chooseWithExactCost(each.code);
        game.call("LianDan.lianDan");
        EXPECT_EQ(game.message(), each.message);
    }
}

TEST_F(Furnace, RefusalsChangeNothing) {
    chooseWithExactCost(1001, 10);
    // Taken away after the figures were counted: the screen still says 2000, and the 1999 really
    // held stop the brew.
    --held(glassGrass);
    EXPECT_FALSE(saves("LianDan.lianDan10"));
    EXPECT_EQ(game.message(), "材料不足合成失败");
    // The stocks are still enough for one pill, so this refusal can come only from the full bag.
    bag.assign(65, factory.lanJian());
    EXPECT_FALSE(saves("LianDan.lianDan"));
    EXPECT_EQ(game.message(), "背包已达上限");
    EXPECT_EQ(counts(stocks), (std::vector<Long>{100'000, 1000, 2000, 2000, 1999}));
}

TEST_F(Furnace, WithoutARecipeABrewOnlySaves) {
    // Kinds past the end of a tier, a tier past the last, kind 0, and numbers below any tier.
    for (const int code : {1007, 2008, 3009, 8001, 1000, 0, -1}) game.call("LianDan.choice", code);
    EXPECT_TRUE(saves("LianDan.lianDan"));
    EXPECT_EQ(game.message(), "");
}

// The furnace judges by the figures that it shows, and a refusal leaves them standing. Stocks that fell
// behind its back still stop a brew, so that none goes below nothing.
TEST_F(Furnace, TheStockTestReadsTheFiguresOnScreen) {
    // In the first two cases the screen is one stone short though enough is held; in the third it
    // is the other way round.
    const struct { Long shownStones, heldStones; } cases[]{{9999, 10'000}, {9999, 50'000}, {10'000, 9999}};
    for (const auto& each : cases) {
        chooseWithExactCost(1001);
        held(starStones) = each.shownStones;
        game.call("LianDan.calCaiLiaoNumb");
        game.call("LianDan.choice", 1001);
        held(starStones) = each.heldStones;
        EXPECT_FALSE(saves("LianDan.lianDan"));
        EXPECT_EQ(game.message(), "材料不足合成失败");
        EXPECT_EQ(held(starStones), each.heldStones);
        EXPECT_TRUE(bag.empty());
        // Choosing again without a recount still shows the old figure, so the refusal did not
        // refresh it.
        game.call("LianDan.choice", 1001);
        EXPECT_EQ(game.rows("LianDan.costs")[0].detail, std::to_string(each.shownStones) + "/10000");
    }
}

TEST_F(Furnace, TheViewShowsTheStoredLimitAndTheCostOfOne) {
    player().chiDanExtCnt = 7;
    player().playerData.jingJie = 30;
    chooseWithExactCost(3002, 12);
    // The 7 extra are not in the text drawn at realm 30; the brew at realm 31 redraws it with 50 +
    // 7.
    EXPECT_EQ(game.text("LianDan.shuoMinText"), "名称：3阶护体丸\n效果：灵防+15\n限制服用：50颗");
    player().playerData.jingJie = 31;
    game.call("LianDan.lianDan10");
    EXPECT_EQ(game.text("LianDan.shuoMinText"), "名称：3阶护体丸\n效果：灵防+15\n限制服用：57颗");
    // Twelve pills' worth is 840,000 stones, and ten pills take 700,000 of them; the cost beside
    // the rest is that of one pill.
    EXPECT_EQ(game.rows("LianDan.costs")[0].detail, "140000/70000");
    EXPECT_FALSE(game.shown("Main.beiBaoObj"));
}

} // namespace
} // namespace morvane
