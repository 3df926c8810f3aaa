// Eating pills, and using books, passes and the potion.
#include "inventory/bei_bao.h"
#include "support/inventory_fixture.h"

namespace morvane {
namespace {

using Consuming = InventoryFixture;

TEST_F(Consuming, TheAllowanceGrowsWithTheRealmAndTheRebirths) {
    // Up to realm 30 the allowance is 0 whatever the extra. Beyond that it is realm - 30 + extra,
    // so 31 with 2 gives 3 and 100 with 0 gives 70.
    for (const auto& [realm, extra, allowance] :
         {std::array<Long, 3>{1, 2, 0}, {30, 2, 0}, {31, 2, 3}, {100, 0, 70}}) {
        player().playerData.jingJie = realm;
        player().zhuanSheng.zhuanShengChiDanExt = extra;
        game.call("BeiBao.openBeiBao");
        EXPECT_EQ(player().chiDanExtCnt, allowance);
    }
}

TEST_F(Consuming, OneTapEatsAsMuchAsTheLimitAllows) {
    const struct {
        Long eaten, allowance, stack, eatenAfter;
        Texts left;
        std::string message;
    } cases[]{
        {45, 0, 5, 50, {}, "<color=green>已服用</color>"},
        {45, 0, 8, 50, {"3阶提速丸x3"}, "<color=green>已服用</color>"},
        {50, 0, 8, 50, {"3阶提速丸x8"}, "<color=red>已达上限</color>"},
        {50, 20, 8, 58, {}, "<color=green>已服用</color>"},
    };
    for (const auto& each : cases) {
        player().chiDanData[2].poKongDan = each.eaten;
        player().chiDanExtCnt = each.allowance;
        bag = {factory.poKongDan(3, each.stack)};
        selectCarried(0);
        // The tap that is refused saves as well, and it closes the view like the others.
        EXPECT_TRUE(saves("BeiBao.fuYong"));
        EXPECT_EQ(player().chiDanData[2].poKongDan, each.eatenAfter);
        EXPECT_EQ(contents(bag), each.left);
        EXPECT_EQ(game.message(), each.message);
        EXPECT_FALSE(game.shown("BeiBao.detailedeDisplayGO"));
    }
}

TEST_F(Consuming, EachBookRaisesItsOwnMethod) {
    player().xinFa = {10, 20, 30};
    bag = {factory.daShiJiXinFaShu(), factory.chuJiXinFaShu(), factory.chuJiXinFaShu()};
    for (int book = 0; book < 3; ++book) {
        // A used book leaves the bag and the rest move up, so cell 0 holds the next one each time.
        selectCarried(0);
        EXPECT_TRUE(saves("BeiBao.xueXi"));
    }
    EXPECT_EQ(player().xinFa, (Data::XinFaData{12, 20, 31}));
    EXPECT_EQ(game.message(), "初级心法书层数+1");
    EXPECT_TRUE(bag.empty());
}

TEST_F(Consuming, APassOrPotionGivesBackOnlyWhatWasUsedToday) {
    auto& world = player().worldData;
    DateTime dungeonDay;
    // Does the daily reset of the dungeon counters for this test: they go to zero once dungeonDay
    // is no longer the current day. The capture is by reference, so the loop below can move
    // dungeonDay.
    BeiBao::single->refreshTeShuFuBenCnt = [&] {
        if (!IsOneDay(dungeonDay, game.clock.now())) world.teShuFuBen3Cnt = world.teShuFuBen4Cnt = 0;
    };
    const struct {
        Data::WuPinData stack;
        MaskedInt& used;
        std::string message;
    } cases[]{
        {factory.cangBaoPuTong(3), world.teShuFuBen3Cnt, "藏宝之地(普通)探索次数恢复1次"},
        {factory.cangBaoKunNan(3), world.teShuFuBen4Cnt, "藏宝之地(困难)探索次数恢复1次"},
        {factory.shenHunMiYao(3), player().saoDangCnt, "<color=green>扫荡次数恢复1点</color>"},
    };
    for (const auto& each : cases) {
        dungeonDay = player().saoDangRefreshTime = game.clock.now();
        each.used = 2;
        bag = {each.stack};
        selectCarried(0);
        EXPECT_TRUE(saves("BeiBao.xueXi"));
        EXPECT_EQ(game.message(), each.message);
        EXPECT_EQ(each.used, 1);

        // On the next day the counter is reset before the item is used. Nothing is left to give
        // back, so the use fails and the stack stays at 2.
        game.clock.set(game.clock.now().plusDays(1));
        selectCarried(0);
        EXPECT_FALSE(saves("BeiBao.xueXi"));
        EXPECT_EQ(game.message(), "使用失败,已恢复所有次数");
        EXPECT_EQ(bag[0].wuPinShuLiang, 2);
    }
}

} // namespace
} // namespace morvane
