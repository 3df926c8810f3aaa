#include "growth/experience.h"
#include "platform/text.h"
#include "support/saving.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(ExperienceCurve, FollowsTheFloatStepsThroughEveryBand) {
    const std::pair<Long, Long> costs[]{{0, 1000},
                                        {1, 1000},
                                        {2, 1350},
                                        {3, 1822},
                                        {21, 373893},
                                        {31, 3064277},
                                        {43, 8364300},
                                        {51, 12122488},
                                        {81, 29995782},
                                        {161, 1529104000},
                                        {271, 7396414980096},
                                        {290, 45235816103936}};
    for (const auto& [level, cost] : costs) EXPECT_EQ(getUpExp(level), cost) << level;
    EXPECT_EQ(getUpExp(Long{1} << 50), std::numeric_limits<Long>::max());
}

TEST(Cultivation, ATickPaysTheTotalledRateDropsItsExcessAndSaves) {
    TestGame game;
    player().xinFa.chuJiXinFaLv = 2;
    game.call("Main.beiBao");
    game.play(4.9);
    EXPECT_EQ(player().playerData.Exp, 0);
    EXPECT_EQ(game.text("XiuLian.ExpRangeText"), "获得星力60(5s)");
    EXPECT_NEAR(game.widget("XiuLian.ExpSlider").state().value, 0.98, 0.01);

    game.engine().timeScale = 60 * 12;
    game.game().step();
    EXPECT_EQ(player().playerData.Exp, 60);
    EXPECT_EQ(game.message(), "60");
    EXPECT_TRUE(isSaved());

    game.engine().timeScale = 1;
    game.play(4.9);
    EXPECT_EQ(game.text("XiuLian.ExpText"), "60/1000");
}

TEST(Cultivation, ABreakthroughTakesTheExactCostAndDrawsItsGainsInOrder) {
    TestGame game;
    player().playerData.Exp = 999;
    game.call("XiuLian.LvUp");
    EXPECT_EQ(player().playerData.jingJie, 1);
    EXPECT_EQ(game.message(), "");

    Data::PlayerData expected = player().playerData;
    player().playerData.Exp = 1000;
    game.random.next = {5, 2, 3, 4, 5};
    game.random.recording = true;
    game.call("XiuLian.LvUp");

    expected.jingJie = 2;
    expected.Exp = 0;
    expected.getExp += 5;
    expected.maxHP += 100;
    expected.Attack += 5;
    expected.Def += 2;
    expected.shanBiJiShu += 3;
    expected.baoJiJiShu += 4;
    expected.suDuJiShu += 5;
    EXPECT_EQ(player().playerData, expected);
    EXPECT_EQ(game.random.draws, (std::vector<ScriptedRandom::Draw>{{3, 6}, {1, 4}, {3, 6}, {3, 6}, {3, 6}}));
    EXPECT_TRUE(isSaved());
}

TEST(Cultivation, LeavingEveryTwentiethLevelEarnsASweep) {
    TestGame game;
    player().playerData.Exp = Long{1} << 60;
    for (const auto& [level, sweeps] : {std::pair{19, 5}, {20, 6}, {21, 6}, {290, 6}, {300, 7}}) {
        player().playerData.jingJie = level;
        game.call("XiuLian.LvUp");
        EXPECT_EQ(player().saoDangLimitCnt, sweeps) << level;
    }
    EXPECT_EQ(game.message(), "成功突破到人前显圣二十级");
}

TEST(Cultivation, TheHeaderFollowsTheRecordAndShowsTheNameAsTyped) {
    TestGame game;
    player().name = "<b>{1";
    player().chengHao = "<color=red>[侠]</color>";
    player().money.daoShi = 7;
    for (const auto& [rebirths, frame] : {std::pair{3, "玩家/3转头像框"}, {9, "玩家/4转头像框"}}) {
        player().zhuanSheng.zhuanShengCnt = rebirths;
        game.game().step();
        EXPECT_EQ(game.widget("XiuLian.touXiangKuangImage").state().sprite, frame);
    }
    EXPECT_EQ(game.richText("XiuLian.nameText"), "<color=red>[侠]</color>" + literal("<b>{1") + "(9转)");
    EXPECT_EQ(game.text("XiuLian.dangQianJingJie"), "黑铁级冒险家一级(1级)");
    EXPECT_EQ(game.text("XiuLian.daoShi"), "道石 7");
}

TEST(Cultivation, ABanFreezesTheGameForTheRestOfTheRun) {
    TestGame game;
    player().ban = true;
    game.game().step();
    player().ban = false;
    game.play(20);
    EXPECT_TRUE(game.shown("XiuLian.yichangGo"));
    EXPECT_EQ(player().playerData.Exp, 0);
}

} // namespace
} // namespace morvane
