/*
 * Works the tower page without fighting: daily passes, sweeps, blessings and the title that
 * depends on height. The tests set the record or the stocks, call a panel method by name and
 * compare the message, the shown texts and the stored counts. A sweep is also the quickest way to
 * spend a pass, which a blessing requires.
 */
#include "runs.h"
#include "towers/tower_pay.h"

namespace morvane {
namespace {

using TowerPanel = Towers;

TEST_F(TowerPanel, ANewDayRefillsThePassesAndEndsTheBlessingOnlyWhenAPageOpens) {
    // The sweep spends a pass so that the blessing may be chosen. The day starts with 5 passes.
    game.call("MoTa.saoDangMoTa");
    game.call("MoTa.choiceXingJieBuff", 2);
    record.passCardNumb1 = 9;
    game.restart();
    game.call("LvLimitController.moTaLimit");
    EXPECT_EQ(game.richText("MoTa.jinRiCiFuText"), "当前选择星界赐福:<color=#00A2FF>嗜血</color>");

    game.clock.set(game.clock.now().plusDays(1));
    // The sweep runs before a page is opened on the new day, so it still draws on yesterday's
    // passes, 4 down to 3, and the blessing stays.
    game.call("MoTa.saoDangMoTa");
    EXPECT_EQ(game.text("MoTa.passCardNumb1Text"), "欲望通行证：3张");
    EXPECT_EQ(player().moTa.ciFuBuff, 2);

    EXPECT_FALSE(savesDuring([&] { game.call("MoTa.openMoTa1"); }));
    // Read through player() and not through record, because that reference was bound before the
    // restart.
    EXPECT_EQ(player().moTa.passCardNumb, 5);
    EXPECT_EQ(game.text("MoTa.passCardNumb2Text"), "无尽通行证：5张");
    EXPECT_EQ(game.text("MoTa.jinRiCiFuText"), "当前选择星界赐福:无");

    // A clock set back is no new day.
    player().moTa.passCardNumb = 1;
    game.clock.set(game.clock.now().plusDays(-2));
    game.call("MoTa.openMoTa1");
    EXPECT_EQ(player().moTa.passCardNumb, 1);
}

TEST_F(TowerPanel, SweepsPayForEveryFloorBelowTheBest) {
    using Case = std::pair<Long, Long>;
    // Each floor pays 100 stones up to 50, and the rate rises by 100 with each further 50 floors
    // until it reaches 1000. For 449 that is 50 * (100 + ... + 800) = 180,000 plus 49 * 900 =
    // 44,100, together 224,100.
    for (const auto& [best, stones] :
         {Case{0, 0}, {49, 4900}, {50, 5000}, {51, 5200}, {449, 224'100}, {600, 375'000}})
        EXPECT_EQ(DesirePay::ofSweep(best).starStones(), stones) << best;
    // Here the bands are 300 floors wide and pay 1 to 5 fragments a floor, with 5 as the ceiling:
    // 2000 floors give 300 * (1 + 2 + 3 + 4) + 800 * 5 = 7000.
    for (const auto& [best, fragments] :
         {Case{300, 300}, {301, 302}, {900, 1800}, {1201, 3005}, {2000, 7000}})
        EXPECT_EQ(fragmentsOfSweep(best), fragments) << best;
    player().chengHao = titleText(Title::towerAdept, 1);
    // Without the title 1000 floors pay 2200; its first level adds a fifth.
    EXPECT_EQ(fragmentsOfSweep(1000), 2640);
}

TEST_F(TowerPanel, ADesireSweepTakesAPassAndSaves) {
    record.curMax = 49;
    player().moTa.passCardNumb = 1;
    held(Stock::starStones) = held(Stock::glassGrass) = 0;
    // 49 floors give 100 stones and 5 of each material apiece. The second sweep finds no pass and
    // must neither pay nor save.
    EXPECT_TRUE(savesDuring([&] { game.call("MoTa.saoDangMoTa"); }));
    EXPECT_EQ(game.message(), "获得扫荡奖励星石x4900\n三种炼丹材料x245");
    EXPECT_FALSE(savesDuring([&] { game.call("MoTa.saoDangMoTa"); }));
    EXPECT_EQ(game.message(), "通行证不足");
    EXPECT_EQ(held(Stock::starStones), 4900);
    EXPECT_EQ(held(Stock::glassGrass), 245);
}

TEST_F(TowerPanel, AnEndlessSweepTakesOnlyTheDaysAdCards) {
    record.curMax1 = 301;
    held(Stock::adCards) = 1;
    held(Stock::keptAdCards) = 3;
    EXPECT_TRUE(savesDuring([&] { game.call("MoTa.saoDangMoTa1"); }));
    EXPECT_EQ(game.message(), "获得扫荡奖励无尽碎片x302");
    EXPECT_EQ(game.text("MoTa.wuJinSuiPianText"), "无尽碎片 302");
    // The three kept cards do not stand in for the day's card, and the refused sweep takes no
    // pass. Once both passes and cards are gone, the missing pass is named first.
    game.call("MoTa.saoDangMoTa1");
    EXPECT_EQ(game.message(), "广告卡不足");
    EXPECT_EQ(record.passCardNumb1, 4);
    record.passCardNumb1 = 0;
    game.call("MoTa.saoDangMoTa1");
    EXPECT_EQ(game.message(), "通行证不足");
}

TEST_F(TowerPanel, TheDaysBlessingNeedsASpentPassAndHeight) {
    struct Case {
        Long passes, best;
        int pick;
        std::string_view message;
        Long held;
    };
    // Five passes mean that none has been spent today. Pick 4 needs no height, pick 5 fails at
    // exactly 200 and pick 9 at exactly 600. A refusal keeps the blessing held before, and pick 0
    // clears it even with all passes left.
    for (const Case& each : {Case{5, 999, 1, "今日还未挑战欲望之塔,无法选择赐福", 0},
                             {4, 0, 4, "选择赐福成功", 4},
                             {4, 200, 5, "选择高级赐福需要抵达200层以上", 4},
                             {4, 201, 8, "选择赐福成功", 8},
                             {4, 600, 9, "选择稀有赐福需要抵达600层以上", 8},
                             {5, 0, 0, "已清除赐福", 0},
                             {4, 601, 12, "选择赐福成功", 12}}) {
        record.passCardNumb = each.passes;
        record.curMax = each.best;
        game.call("MoTa.choiceXingJieBuff", each.pick);
        EXPECT_EQ(game.message(), each.message);
        EXPECT_EQ(record.ciFuBuff, each.held);
    }
    EXPECT_EQ(game.richText("MoTa.jinRiCiFuText"), "当前选择星界赐福:<color=#F81D74>激进</color>");
}

TEST_F(TowerPanel, TheTitleRisesOnlyOnTheEndlessPageAndNeverFalls) {
    using Case = std::pair<Long, Long>;
    record.curMax1 = 1800;
    // The other page is opened at 1800 first and must not raise the title, or the first row would
    // not find 0.
    game.call("MoTa.openMoTa");
    for (const auto& [best, counter] : {Case{599, 0}, {600, 1}, {1200, 2}, {1800, 5}, {700, 5}}) {
        record.curMax1 = best;
        game.call("MoTa.openMoTa1");
        EXPECT_EQ(player().chengJiu.cnt[4], counter);
        EXPECT_EQ(player().chengJiu.list[4], counter > 0);
    }
}

} // namespace
} // namespace morvane
