/*
 * Plays the shop from three sides: a newcomer who cannot pay, a player who earns cards by watching
 * ads, and a rich one who buys every offer once. Purchases go through the same taps as in play,
 * and are judged by the floating message, the card count on screen and the save.
 */
#include "rules/stocks.h"
#include "state/player_manager.h"
#include "support/full_save.h"
#include "support/window/play_driver.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Shop, ANewcomerSeesThePricesAndIsRefused) {
    PlayDriver game;
    game.getStarted();
    game.tapLabel("商店");
    game.look("shop-new");
    game.tapLabel("兑换商店");
    EXPECT_TRUE(game.sees("星石×100000"));
    game.tap("Shop.gouMaiForDuiHuan", 9);
    EXPECT_TRUE(game.sees("材料不足"));
    game.play(1.1);
    game.look("shop-exchange-new");
    game.pressEscape();
    EXPECT_FALSE(game.shown("Shop.shopGo"));
}

TEST(Shop, AdsPayTheCardsThatTheShopTakes) {
    PlayDriver game;
    game.getStarted();
    game.tapLabel("商店");
    // The first ad runs for six seconds and the other three are closed after 0.2, yet the count
    // must reach four. The purchase then takes all four and puts the item at the end of the
    // backpack.
    for (const double secondsWatched : {6.0, 0.2, 0.2, 0.2}) {
        game.tapLabel("看广告");
        game.play(secondsWatched);
        game.tapLabel("关闭广告");
        game.play(0.1);
    }
    EXPECT_TRUE(game.sees("广告卡数量：4"));
    game.tap("Shop.gouMaiForGuangGaoKa", 0);
    EXPECT_TRUE(game.sees("广告卡数量：0"));
    EXPECT_EQ(player().beiBaoLan.back().wuPinName, "振奋药水");
}

// Enter takes the gold 关闭广告 once the video has run, and does nothing before: Esc is the way out early.
TEST(Shop, EnterClosesAFinishedAd) {
    PlayDriver game;
    game.getStarted();
    game.tapLabel("商店");
    game.tapLabel("看广告");
    game.play(1);
    game.pressEnter();
    game.play(0.1);
    EXPECT_TRUE(game.shown("Ad.screen"));
    game.play(6);
    game.pressEnter();
    game.play(0.1);
    EXPECT_FALSE(game.shown("Ad.screen"));
    EXPECT_TRUE(game.sees("广告卡数量：1"));
}

TEST(Shop, ARichPlayerBuysEverythingByTaps) {
    PlayDriver game;
    game.getStarted();
    player() = fullSave();
    player().beiBaoLan.clear();
    player().chongWu.beiBaoLan.clear();
    // Exactly what the purchases below cost in ad cards, so each can be made once and the last
    // check finds 0.
    held(Stock::adCards) = 34;
    game.tapLabel("商店");
    // The number of rows is checked as well, since a loop over an empty list would pass. The pause
    // after each purchase lets its message go, so the next round does not read the old one.
    const auto buyAll = [&](const char* goods, const char* action, std::size_t count, const char* picture) {
        const std::vector<Row> rows = game.rows(goods);
        EXPECT_EQ(rows.size(), count);
        for (const Row& row : rows) {
            game.tap(action, row.argument);
            EXPECT_TRUE(game.message().ends_with("成功")) << row.title;
            game.play(1.1);
        }
        game.look(picture);
    };
    buyAll("Shop.adCardGoods", "Shop.gouMaiForGuangGaoKa", 8, "shop-cards-late");
    game.tapLabel("兑换商店");
    buyAll("Shop.exchangeGoods", "Shop.gouMaiForDuiHuan", 14, "shop-exchange-late");
    game.tapLabel("宠物商店");
    buyAll("Shop.petGoods", "Shop.gouMaiForChongWu", 6, "shop-pets-late");
    EXPECT_EQ(held(Stock::adCards), 0);
}

} // namespace
} // namespace morvane
