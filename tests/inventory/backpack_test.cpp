// The backpack's grids, and moving, dismantling, recasting and tidying items.
#include "support/inventory_fixture.h"

namespace morvane {
namespace {

using Backpack = InventoryFixture;
using enum Stock;

constexpr std::string_view detailView = "BeiBao.detailedeDisplayGO";

TEST_F(Backpack, RefreshDropsEmptyStacksAndShortensLargeAmounts) {
    // The two stacks of zero disappear, so the second pill moves up to cell 1. A stack of one
    // carries no number.
    bag = {factory.huTiDan(1, 2), factory.shenHunMiYao(0), factory.cangBaoKunNan(0), factory.huTiDan(2, 1)};
    hold(std::array{starFlower, waterVine, championTokens, recastHammers}, {9999, 10'000, 25'000, 25'000});
    EXPECT_FALSE(saves("BeiBao.openBeiBao"));
    const auto& cells = game.rows("BeiBao.backpackCells");
    EXPECT_EQ(cells[0].detail, "2");
    EXPECT_EQ(cells[1].sprite, "丹药/2阶护体丸");
    EXPECT_EQ(cells[1].detail, "");
    EXPECT_EQ(cells[2].sprite, "");
    // Amounts from 10'000 up are cut to whole 万, so 25'000 reads 2万, while the hammers below keep
    // their full figure.
    EXPECT_EQ(game.column("BeiBao.caiLiaoText", &Row::detail),
              (Texts{"9999", "1万", "0", "0", "0", "0", "0", "0", "2万"}));
    EXPECT_EQ(game.text("BeiBao.jingLianCaiLiaoText"), "装备重铸锤:25000");
}

TEST_F(Backpack, TheWeaponExpertsCounterOnlyRises) {
    const struct {
        std::size_t pieces;
        // Five pieces at ten or more give 1, ten of them give 2, and ten at fifteen give 5. Nine
        // at fifteen therefore still give 1, and the last step, worth 1 by itself, leaves the 5 in
        // place.
        Long level, counter;
    } steps[]{{4, 20, 0}, {10, 9, 0}, {5, 10, 1}, {9, 15, 1}, {10, 14, 2}, {10, 15, 5}, {5, 10, 5}};
    for (const auto& step : steps) {
        bar.assign(step.pieces, bestPiece("别云枪", step.level));
        game.call("BeiBao.openBeiBao");
        EXPECT_EQ(player().chengJiu.cnt[5], step.counter);
        EXPECT_EQ(player().chengJiu.list[5], step.counter > 0);
    }
}

TEST_F(Backpack, EquippingWaitsForTheNextSaveButUnequippingSaves) {
    bag = {factory.lanJian(), factory.lanGong(), factory.lanPao()};
    // Nine worn pieces leave one place: the bow takes it as slot 9, and the sword is then refused.
    bar.assign(9, factory.lanJia());
    selectCarried(1);
    EXPECT_FALSE(saves("BeiBao.zhuangBei"));
    EXPECT_EQ(game.message(), "<color=green>已装备</color>灵木弓");
    selectCarried(0);
    game.call("BeiBao.zhuangBei");
    EXPECT_EQ(game.message(), "<color=red>装备栏已达上限</color>");
    EXPECT_TRUE(game.shown(detailView));
    selectWorn(9);
    EXPECT_TRUE(saves("BeiBao.tuoXia"));
    EXPECT_EQ(game.message(), "<color=red>已脱下</color>灵木弓");
    // The bow was carried between the other two, but it comes back at the end of the bag.
    EXPECT_EQ(contents(bag), (Texts{"陨铁剑", "侠客战衣", "灵木弓"}));
}

TEST_F(Backpack, AnOverfullBackpackKeepsWhatItCannotDraw) {
    // These 65 items are one more than the 64 cells. The last stays in the bag undrawn and moves
    // into the final cell once another item is dismantled.
    bag.assign(64, factory.lanJian());
    bag.push_back(factory.fenBi(3));
    bar = {factory.lanJia()};
    selectWorn(0);
    game.call("BeiBao.tuoXia");
    EXPECT_EQ(game.message(), "<color=red>背包栏已达上限</color>");
    game.call("BeiBao.openBeiBao");
    EXPECT_EQ(game.rows("BeiBao.backpackCells").size(), 64U);
    selectCarried(0);
    game.call("BeiBao.fenJie");
    EXPECT_EQ(game.rows("BeiBao.backpackCells").back().sprite, "装备/怜悯之舞-神悦");
}

TEST_F(Backpack, LoadoutsSwapWithTheBar) {
    bar = {factory.lanJian()};
    player().zhuangBeiLan2 = {factory.lanGong()};
    player().zhuangBeiLan3 = {factory.lanPao()};
    // Each call swaps the bar with one stored set. First the bow comes into the bar and the sword
    // goes to set 2; then the bow passes on to set 3 and the robe comes in.
    game.call("BeiBao.zhuangBeiLanQieHuan", 1);
    game.call("BeiBao.zhuangBeiLanQieHuan", 2);
    EXPECT_EQ(contents(bar), Texts{"侠客战衣"});
    EXPECT_EQ(contents(player().zhuangBeiLan2), Texts{"陨铁剑"});
    EXPECT_EQ(contents(player().zhuangBeiLan3), Texts{"灵木弓"});
}

TEST_F(Backpack, RearrangingClosesTheDetailViewAndDoesNotSave) {
    // For bulk dismantling the argument 1 means the plain quality, which neither item has, so both
    // are still there for the next action.
    bag = {factory.huTiDan(1, 2), factory.fenJian(20)};
    for (const char* action : {"BeiBao.softBeiBao", "BeiBao.yiJianFenJie", "BeiBao.zhuangBeiLanQieHuan"}) {
        selectCarried(0);
        EXPECT_FALSE(saves(action, 1)) << action;
        EXPECT_FALSE(game.shown(detailView)) << action;
    }
}

TEST_F(Backpack, AnActionIgnoresAnItemThatDoesNotOfferIt) {
    // With enough hammers held, chongZhu cannot be turned away for lack of them, which would leave
    // a message.
    held(recastHammers) = 100;
    bag = {factory.huTiDan(1, 2), factory.lanJian(), factory.ziJian(1)};
    bar = {factory.ziJia(1)};
    const auto expectIgnored = [&](const Texts& actions) {
        const Data::PlayerSaveData before = player();
        for (const std::string& action : actions) game.call("BeiBao." + action);
        EXPECT_TRUE(player() == before);
        EXPECT_EQ(game.message(), "");
        EXPECT_FALSE(game.shown("QiangHua.qiangHuaJieMianGo"));
    };
    player().logoutTime = {};
    selectCarried(0);
    expectIgnored({"zhuangBei", "tuoXia", "xueXi", "qiangHua", "chongZhu"});
    selectCarried(1);
    expectIgnored({"tuoXia", "xueXi", "qiangHua", "chongZhu"});
    selectWorn(0);
    expectIgnored({"zhuangBei", "fuYong", "xueXi", "fenJie"});
    selectCarried(2);
    // The selected item is gone while the selection still points at its place, so every action has
    // to check that there is an item before using it.
    bag.pop_back();
    expectIgnored({"zhuangBei", "tuoXia", "fuYong", "xueXi", "qiangHua", "chongZhu", "fenJie"});
}

TEST_F(Backpack, DismantlingRefundsTheMakingAndTheLastEnhancement) {
    constexpr std::array stocks{starStones, starCrystals, ironOre,        forgeCrystal,    meteorOre,
                                soulStones, daoStones,    championTokens, starGodFragments};
    // A refund is 40% of the making cost plus 25% of the enhancement row paid last. For the pink
    // piece at 15 that is 400'000 + 1'500'000 starStones, the second part from the 6'000'000 paid
    // at level 14. Tokens and fragments are not refunded, the level of the plain sword adds
    // nothing, and level 25 refunds the same as 20.
    const std::pair<Data::WuPinData, std::vector<Long>> cases[]{
        {bestPiece("陨铁剑", 7), {20'000, 400, 200, 120, 120, 0, 0, 0, 0}},
        {factory.ziJian(0), {160'000, 2000, 800, 600, 600, 0, 0, 0, 0}},
        {factory.ziJian(6), {260'000, 3000, 1800, 1475, 1475, 0, 37, 0, 0}},
        {factory.fenJia(15), {1'900'000, 29'000, 31'000, 16'500, 16'500, 80, 475, 0, 0}},
        {factory.fenJia(20), {40'400'000, 20'004'000, 6000, 4000, 4000, 80, 20'200, 0, 0}},
        {factory.fenJia(25), {40'400'000, 20'004'000, 6000, 4000, 4000, 80, 20'200, 0, 0}},
        {factory.cangBaoKunNan(10), {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& [item, refund] : cases) {
        hold(stocks, std::vector<Long>(stocks.size()));
        bag = {item};
        selectCarried(0);
        EXPECT_TRUE(saves("BeiBao.fenJie"));
        EXPECT_EQ(counts(stocks), refund);
        EXPECT_TRUE(bag.empty());
    }
    EXPECT_EQ(game.message(), "<color=red>已分解</color>藏宝通行证(困难)x10");
}

TEST_F(Backpack, BulkDismantlingTakesOneQualityOfEquipment) {
    // The level counts for the pink quality, where +4 goes and +5 stays, but not for the purple
    // bow, which goes at +20. The first call takes the two plain pieces for 20'000 starStones
    // each.
    bag = {factory.fenJian(4), factory.chuJiXinFaShu(), factory.ziGong(20),
           factory.fenBi(5),   factory.lanJia(),        factory.lanPao()};
    game.call("BeiBao.yiJianFenJie", 1);
    EXPECT_EQ(held(starStones), 40'000);
    game.call("BeiBao.yiJianFenJie", 3);
    EXPECT_EQ(game.message(), "一键分解强化+5以下粉装完成");
    EXPECT_EQ(contents(bag), (Texts{"初级心法书", "奕龙弓", "怜悯之舞-神悦"}));
    game.call("BeiBao.yiJianFenJie", 2);
    EXPECT_EQ(contents(bag), (Texts{"初级心法书", "怜悯之舞-神悦"}));
}

TEST_F(Backpack, RecastingRollsAnewInPlaceAndKeepsTheLevel) {
    bar = {bestPiece("奕龙弓"), bestPiece("暗剑-雷影", 12)};
    // The lowest luck applied to the best pieces makes a new roll visible. The pink piece needs
    // more than four hammers, and the two recasts together use up exactly six.
    game.random.luck = ScriptedRandom::Luck::lowest;
    held(recastHammers) = 4;
    selectWorn(1);
    game.call("BeiBao.chongZhu");
    EXPECT_EQ(game.message(), "装备重铸锤数量不足");
    EXPECT_EQ(bar[1].wuPinAtt[0], 650);
    held(recastHammers) = 6;
    EXPECT_FALSE(saves("BeiBao.chongZhu"));
    EXPECT_EQ(bar[1], factory.fenJian(12));
    selectWorn(0);
    game.call("BeiBao.chongZhu");
    EXPECT_EQ(bar[0], factory.ziGong(0));
    EXPECT_EQ(held(recastHammers), 0);
}

TEST_F(Backpack, TidyingMergesStacksIntoAFixedOrder) {
    // Equipment goes first, then pills by tier, books, the potion and the passes. Equal pills
    // merge, 5 + 1 making x6, as do the potions, and the empty stack goes. The books stay single
    // and in the order in which they were found.
    bag = {factory.cangBaoKunNan(1), factory.zhanHunDan(2, 5), factory.gaoJiXinFaShu(),
           factory.miZongDan(1, 1),  factory.fenPao(9),        factory.cangBaoPuTong(2),
           factory.chuJiXinFaShu(),  factory.poKongDan(1, 1),  factory.shenHunMiYao(1),
           factory.zhanHunDan(2, 1), factory.gaoJiXinFaShu(),  factory.lanJian(),
           factory.shenHunMiYao(3),  factory.zhenHunDan(7, 1), factory.huTiDan(1, 0)};
    const Data::WuPinData robe = bag[4];
    game.call("BeiBao.softBeiBao");
    EXPECT_EQ(contents(bag), (Texts{"苍穹碧落-蝉鸣", "陨铁剑", "1阶提速丸", "1阶闪避丸", "2阶战力丸x6",
                                    "7阶真防丸", "高级心法书", "初级心法书", "高级心法书", "振奋药水x4",
                                    "藏宝通行证(普通)x2", "藏宝通行证(困难)"}));
    // The names alone would not show whether the level and attributes survived the move.
    EXPECT_EQ(bag[0], robe);
}

} // namespace
} // namespace morvane
