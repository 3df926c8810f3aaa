// Enhancement: its costs, its odds and its view.
#include "support/inventory_fixture.h"

namespace morvane {
namespace {

using enum Stock;

// The cost rows in the tests below follow this order.
constexpr std::array stocks{starStones, starCrystals, ironOre,        forgeCrystal,
                            meteorOre,  daoStones,    championTokens, starGodFragments};

class Enhancement : public InventoryFixture {
protected:
    static void holdOfEach(Long count) { hold(stocks, std::vector<Long>(stocks.size(), count)); }

    void openAt(int level) {
        // The piece under test sits in slot 1 behind a plain one, so an action on the wrong slot
        // would show in level().
        bar = {factory.lanJia(), factory.fenJian(level)};
        selectWorn(1);
        game.call("BeiBao.qiangHua");
    }

    Long level() { return bar[1].wuPinQiangHuaLv; }
};

TEST_F(Enhancement, AnAttemptCostsExactlyItsRowEvenWhenItFails) {
    // The highest luck loses wherever there is a draw, so the attempts at 14 and 19 fail and still
    // pay in full. The one at 0 succeeds, as no draw is made below ten.
    game.random.luck = ScriptedRandom::Luck::highest;
    const std::pair<int, std::vector<Long>> cases[]{
        {0, {100'000, 1000, 1000, 500, 500, 20, 0, 0}},
        {14, {6'000'000, 100'000, 100'000, 50'000, 50'000, 1100, 160, 0}},
        {19, {160'000'000, 80'000'000, 0, 0, 0, 80'000, 4000, 4000}},
    };
    for (const auto& [from, cost] : cases) {
        hold(stocks, cost);
        openAt(from);
        EXPECT_TRUE(saves("QiangHua.qiangHua"));
        EXPECT_THAT(counts(stocks), testing::Each(0));
        EXPECT_EQ(game.message(), from == 0 ? "强化成功" : "强化失败");
    }
}

TEST_F(Enhancement, ADrawMustLieBelowTheThreshold) {
    holdOfEach(1'000'000'000'000);
    // One threshold for each level from 10 to 19. At 10 a draw of 50 fails and one of 49.999
    // succeeds, and a failure leaves the level as it was. Even the threshold of 100 at level 15 is
    // missed by a draw of exactly 100.
    for (int from = 10; const double threshold : {50, 40, 30, 20, 10, 100, 80, 60, 40, 20}) {
        openAt(from);
        game.random.next = {threshold, threshold - 0.001};
        game.call("QiangHua.qiangHua");
        EXPECT_EQ(level(), from);
        game.call("QiangHua.qiangHua");
        EXPECT_EQ(level(), ++from);
    }
}

TEST_F(Enhancement, OnlyFromTenIsThereADraw) {
    holdOfEach(1'000'000'000);
    openAt(9);
    // The first call goes from 9 to 10 and the second starts at 10, so a single recorded draw
    // shows where chance begins.
    game.random.recording = true;
    game.call("QiangHua.qiangHua");
    game.call("QiangHua.qiangHua");
    EXPECT_THAT(game.random.draws, testing::ElementsAre(ScriptedRandom::Draw{0, 100}));
}

TEST_F(Enhancement, AStockSpentSinceOpeningIsMissed) {
    holdOfEach(1'000'000);
    openAt(0);
    // One less than the 20 asked for at level 0, although there was enough when the panel opened.
    held(daoStones) = 19;
    EXPECT_FALSE(saves("QiangHua.qiangHua"));
    EXPECT_EQ(game.message(), "材料不足");
    EXPECT_EQ(held(starStones), 1'000'000);
}

TEST_F(Enhancement, TheViewShowsBothBonusesAndTheCosts) {
    held(daoStones) = 2500;
    openAt(15);
    EXPECT_EQ(game.text("QiangHua.dangQianJiaChengText"), "提升装备基础属性的\n600%");
    EXPECT_EQ(game.text("QiangHua.xiaJiJiaChengText"), "提升装备基础属性的\n700%\n额外提供基础面板2%的属性");
    const auto& costs = game.rows("QiangHua.costs");
    EXPECT_EQ(costs[5].detail, "2500/10000");
    // The value is the share of the need that is held: 2500 / 10000.
    EXPECT_EQ(costs[5].value, 0.25f);
    EXPECT_EQ(costs[2].value, 1);
}

TEST_F(Enhancement, TwentyIsTheEnd) {
    // At level 20 the price is 9'999'999'999'999 of each stock, one more than is held here.
    // Holding that much gets the call as far as a save, yet nothing is taken and the level stays.
    holdOfEach(9'999'999'999'998);
    openAt(20);
    EXPECT_EQ(game.text("QiangHua.qiangHuaText"), "强化增幅：20→21");
    game.call("QiangHua.qiangHua");
    EXPECT_EQ(game.message(), "材料不足");
    holdOfEach(9'999'999'999'999);
    EXPECT_TRUE(saves("QiangHua.qiangHua"));
    EXPECT_EQ(level(), 20);
    EXPECT_THAT(counts(stocks), testing::Each(9'999'999'999'999));
}

TEST_F(Enhancement, ASlotThatLostItsPieceClosesThePanel) {
    holdOfEach(1'000'000'000);
    // Slot 1 ends up with something that cannot be enhanced: no piece at all, a plain one, or a
    // level of 21 or -1, outside the range.
    const std::vector<Data::WuPinData> bars[]{{},
                                              {factory.ziJia(0), factory.lanJian()},
                                              {factory.ziJia(0), factory.ziJian(21)},
                                              {factory.ziJia(0), factory.ziJian(-1)}};
    for (const auto& swappedIn : bars) {
        openAt(0);
        bar = swappedIn;
        EXPECT_FALSE(saves("QiangHua.qiangHua"));
        EXPECT_FALSE(game.shown("QiangHua.qiangHuaJieMianGo"));
        EXPECT_THAT(counts(stocks), testing::Each(1'000'000'000));
    }
}

} // namespace
} // namespace morvane
