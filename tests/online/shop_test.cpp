/*
 * Buys from the shop's tabs and checks the message, the stock left and the items received. The
 * ad-card tab matters most: drawing it renews the daily limits, and its goods draw on two pools of
 * cards, adCards for the day and keptAdCards that stay. Helpers turn a tab and slot into a handler
 * call and the backpack into short text, so each test reads as a list of purchases.
 */
#include "online/shop/shop.h"
#include "state/player_manager.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using enum Stock;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view redRefusal = "<color=red>货币不足</color>";

// The fixture is itself the game, so every test starts with a new one. It empties both backpacks,
// because starting items would upset the counts, and opens the ad-card tab so that the daily
// limits are fresh.
class ShopTest : public testing::Test, public TestGame {
protected:
    ShopTest() {
        player().beiBaoLan.clear();
        player().chongWu.beiBaoLan.clear();
        call("Shop.openGuangGaoShop");
    }

    // The shop's name completes the handler's name: "DuiHuan" calls Shop.gouMaiForDuiHuan.
    std::string buy(std::string_view shop, int slot) {
        return answerTo("Shop.gouMaiFor" + std::string(shop), slot);
    }

    static std::vector<std::string> takeBackpack() {
        std::vector<std::string> stacks;
        // The exchange leaves the backpack empty, so the next call reports only what was bought
        // since.
        for (const auto& item : std::exchange(player().beiBaoLan, {}))
            stacks.push_back(item.wuPinName.get() + "x" + std::to_string(item.wuPinShuLiang));
        return stacks;
    }
};

TEST_F(ShopTest, EachTradeNeedsItsWholePriceAndTakesExactlyThat) {
    struct Trade {
        std::string shop;
        int slot;
        std::vector<Amount> price;
        Amount gain;
        std::string success, refusal = "货币不足";
    };
    // clang-format off
    const std::vector<Trade> trades{
        {"DuiHuan", 0, {{starStones, 100000}}, {starCrystals, 1000}, "兑换星晶成功"},
        {"DuiHuan", 1, {{starCrystals, 1000}}, {starStones, 100000}, "兑换星石成功"},
        {"DuiHuan", 2, {{daoStones, 100}}, {soulStones, 10}, "兑换镇魂石成功"},
        {"DuiHuan", 3, {{soulFragments, 200}}, {soulStones, 10}, "兑换镇魂石成功"},
        {"DuiHuan", 4, {{soulStones, 10}}, {soulFragments, 200}, "兑换镇魂石碎片成功"},
        {"DuiHuan", 5, {{endlessFragments, 500}}, {championTokens, 1}, "兑换强者之征成功"},
        {"DuiHuan", 6, {{endlessFragments, 200}}, {daoStones, 10}, "兑换道石成功"},
        {"DuiHuan", 7, {{ironOre, 40000}, {forgeCrystal, 40000}, {meteorOre, 40000}, {adCards, 1}}, {daoStones, 50}, "兑换道石成功"},
        {"DuiHuan", 8, {{starFlower, 40000}, {waterVine, 40000}, {glassGrass, 40000}, {adCards, 1}}, {soulStones, 100}, "兑换镇魂石成功"},
        {"DuiHuan", 9, {{ironOre, 10000}, {forgeCrystal, 7500}, {meteorOre, 7500}}, {recastHammers, 10}, "兑换装备重铸锤成功", "材料不足"},
        {"DuiHuan", 10, {{ironOre, 200000}}, {starFlower, 10000}, "兑换星陨花成功", "材料不足"},
        {"DuiHuan", 11, {{forgeCrystal, 200000}}, {waterVine, 10000}, "兑换水幽藤成功", "材料不足"},
        {"DuiHuan", 12, {{meteorOre, 200000}}, {glassGrass, 10000}, "兑换琉璃草成功", "材料不足"},
        {"DuiHuan", 13, {{soulFragments, 100000}}, {soulStones, 5000}, "兑换镇魂石成功"},
        {"ChongWu", 0, {{monsterBlood, 1000}, {thornFruit, 1000}}, {normalFeed, 10}, "兑换普通宠物饲料成功"},
        {"ChongWu", 1, {{monsterBlood, 4000}, {thornFruit, 4000}, {holyWater, 2000}}, {advancedFeed, 10}, "兑换高级宠物饲料成功"},
        {"ChongWu", 2, {{monsterBlood, 1000}, {thornFruit, 1000}, {holyWater, 600}, {daoStones, 50}}, {magicBooks, 1}, "兑换魔法刷新书成功"},
        {"ChongWu", 3, {{monsterBlood, 1000}, {thornFruit, 1000}}, {qualityBooks, 10}, "兑换品质刷新书成功"},
        {"ChongWu", 4, {{monsterBlood, 3000}, {thornFruit, 3000}, {holyWater, 500}}, {growthBooks, 10}, "兑换成长刷新书成功"},
        {"GuangGaoKa", 4, {{adCards, 4}}, {qualityBooks, 60}, "购买成功", std::string(redRefusal)},
        {"GuangGaoKa", 5, {{adCards, 4}}, {advancedFeed, 5}, "购买成功", std::string(redRefusal)},
    };
    // clang-format on
    for (const Trade& trade : trades) {
        SCOPED_TRACE(trade.shop + std::to_string(trade.slot));
        held(trade.gain.stock) = 0;
        // Exactly the price is held, so a successful trade must bring every cost to zero.
        for (const Amount& cost : trade.price) held(cost.stock) = cost.count;
        // Each part of the price in turn is one short while the others are complete. For a price
        // of four parts this makes four refusals, which catches a check that skips one of them.
        // Since the shortfall is restored afterwards, a refused trade that took anything would
        // show up in the trade that should succeed.
        for (const Amount& cost : trade.price) {
            --held(cost.stock);
            EXPECT_EQ(buy(trade.shop, trade.slot), trade.refusal);
            ++held(cost.stock);
        }
        EXPECT_EQ(buy(trade.shop, trade.slot), trade.success);
        EXPECT_EQ(held(trade.gain.stock), trade.gain.count);
        for (const Amount& cost : trade.price) EXPECT_EQ(held(cost.stock), 0);
    }
}

TEST_F(ShopTest, AdCardGoodsAreSoldOnceADayAndSavedAtOnce) {
    held(adCards) = 30;
    for (const int slot : {0, 1, 10, 11}) buy("GuangGaoKa", slot);
    EXPECT_THAT(takeBackpack(),
                ElementsAre("振奋药水x3", "1阶战力丸x3", "1阶护体丸x3", "1阶强心丸x3", "1阶增伤丸x3",
                            "1阶闪避丸x3", "1阶提速丸x3", "藏宝通行证(普通)x1", "藏宝通行证(困难)x1"));
    EXPECT_EQ(buy("GuangGaoKa", 0), "已达到购买上限");
    EXPECT_EQ(buy("GuangGaoKa", 11), "今日购买已达上限");
    // Slots without goods give no message at all, on either side of the range and in the gap
    // between.
    for (const int unknown : {-1, 6, 9, 12}) EXPECT_EQ(buy("GuangGaoKa", unknown), "");
    buy("GuangGaoKa", 3);
    // Five purchases have taken 20 of the 30 cards.
    EXPECT_EQ(text("Shop.guangGaoKaShuText"), "广告卡数量：10");

    // The items from slot 3 were left in the backpack on purpose: after a kill they can only come
    // from a save made by the purchase.
    kill();
    launch();
    EXPECT_THAT(takeBackpack(), ElementsAre("3阶战力丸x2", "3阶护体丸x2", "3阶强心丸x2", "3阶增伤丸x2",
                                            "3阶闪避丸x2", "3阶提速丸x2", "3阶真伤丸x2", "3阶真防丸x2"));
}

TEST_F(ShopTest, TheTwoPoolsOfCardsAreShownTogetherAndSpentApart) {
    held(adCards) = 3;
    held(keptAdCards) = 7;
    // The passes accept the day's cards only, so 3 of them are too few whatever the other pool
    // holds.
    EXPECT_EQ(buy("GuangGaoKa", 10), redRefusal);
    call("Shop.openGuangGaoShop");
    // The count at the top is of both pools, so the passes say which one they take, and how much is in it.
    EXPECT_EQ(text("Shop.guangGaoKaShuText"), "广告卡数量：10");
    EXPECT_EQ(text("Shop.dayCardsText"), "其中今日所得3张，每日清零");
    EXPECT_THAT(rows("Shop.adCardGoods").at(6).detail, HasSubstr("今日广告卡×4"));
    EXPECT_THAT(rows("Shop.adCardGoods").at(0).detail, Not(HasSubstr("今日")));
    EXPECT_EQ(buy("GuangGaoKa", 0), "购买成功");
    // A price of 4 is never split. The day's 3 cannot pay it alone, so all 4 come from the kept
    // cards and leave 3 in each pool.
    EXPECT_EQ(held(keptAdCards), 3);
    EXPECT_EQ(text("Shop.guangGaoKaShuText"), "广告卡数量：6");
    // Six cards in all, but neither pool has the 4 needed.
    EXPECT_EQ(buy("GuangGaoKa", 1), redRefusal);

    held(adCards) = held(keptAdCards) = 4;
    buy("GuangGaoKa", 1);
    // When both pools can pay, the day's cards go first, since they would be lost at midnight
    // anyway.
    EXPECT_EQ(held(keptAdCards), 4);
}

TEST_F(ShopTest, EveryAdCardPurchaseNeedsEightFreeSlots) {
    held(adCards) = 8;
    // Of 64 slots 57 are taken, which leaves seven. Slot 4 pays in books that need no slot, yet it
    // is refused as well.
    player().beiBaoLan.resize(57);
    EXPECT_EQ(buy("GuangGaoKa", 4), "需预留背包8个格子");
    player().beiBaoLan.pop_back();
    EXPECT_EQ(buy("GuangGaoKa", 3), "购买成功");
    EXPECT_EQ(player().beiBaoLan.size(), 64);
}

TEST_F(ShopTest, DailyLimitsRenewOnlyWhenTheAdCardTabIsDrawn) {
    for (const Stock stock :
         {monsterBlood, thornFruit, holyWater, daoStones, starFlower, waterVine, glassGrass, adCards})
        held(stock) = 100000;
    for (int egg = 0; egg < 3; ++egg) EXPECT_EQ(buy("ChongWu", 5), "兑换神秘宠物蛋成功");
    EXPECT_EQ(player().chongWu.beiBaoLan.size(), 3);
    // Three eggs at 2000 holy water each take 6000 of the 100000.
    EXPECT_EQ(text("Shop.shengQuanZhiShuiText"), "圣泉之水 94000");
    EXPECT_EQ(held(daoStones), 99700);
    buy("DuiHuan", 8);

    clock.set(clock.now().plusDays(1));
    // The date has changed, but the counters are reset by drawing the ad-card tab, so until then
    // yesterday's limits hold.
    EXPECT_EQ(buy("ChongWu", 5), "今日购买已达上限");
    EXPECT_EQ(buy("DuiHuan", 8), "今日购买已达上限");
    call("Shop.openGuangGaoShop");
    EXPECT_EQ(buy("DuiHuan", 8), "兑换镇魂石成功");
    // With 13 pets there is room for one more egg; at 14 the pet backpack is full.
    player().chongWu.beiBaoLan.resize(13);
    EXPECT_EQ(buy("ChongWu", 5), "兑换神秘宠物蛋成功");
    EXPECT_EQ(buy("ChongWu", 5), "宠物背包栏已满");
}

} // namespace
} // namespace morvane
