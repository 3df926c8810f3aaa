// The expected figures were worked out apart from the game's code, with every step rounded to 32 bits.
#include "attributes/world_player_init.h"
#include "state/player_manager.h"
#include "support/test_game.h"
#include "support/veteran.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using Figures = std::vector<Long>;

// The order of the expected figures throughout: attack, defence, health, then the critical, speed
// and dodge bases.
Figures mainStats(const Data::PlayerData& t) {
    return {t.Attack, t.Def, t.maxHP, t.baoJiJiShu, t.suDuJiShu, t.shanBiJiShu};
}

// The main six, followed by soul damage and defence, experience, fame and luck.
Figures everything(const Data::PlayerData& t) {
    Figures figures = mainStats(t);
    figures.insert(figures.end(), {t.yuanShenDmg, t.yuanShenDef, t.getExp, t.mingWang, t.xingYunZhi});
    return figures;
}

// Worked out anew at each call, so a test can change the player and simply ask again.
Data::PlayerData ordinary() {
    return WorldPlayerInit::single->playerAllAttribute();
}

Data::PlayerData inTheTower() {
    return WorldPlayerInit::single->playerAllAttributeForMoTa();
}

/// A new character without equipment or paths.
class AttributeTotals : public testing::Test {
protected:
    // Takes off the starting equipment and paths, so that the expected figures start from the bare
    // 30, 5, 2000, 10, 10, 10.
    AttributeTotals() {
        bar.clear();
        base.shiJianXi = base.kongJianXi = base.guangMingXi = base.heiAnXi = base.leiXi = 0;
    }

    // Declared before the two references, which are bound to the player's data once the game has
    // been set up.
    TestGame game;
    Data::PlayerData& base = player().playerData;
    std::vector<Data::WuPinData>& bar = player().zhuangBeiLan;
};

TEST(NewCharacter, IsTheBaseWithTheStartingSwordAndArmour) {
    const TestGame game;
    const auto& sword = player().zhuangBeiLan.at(0).wuPinAtt;
    const auto& armour = player().zhuangBeiLan.at(1).wuPinAtt;
    // The expected figures are built from the numbers on the pieces themselves. The sword's first
    // is attack and its second speed; the armour's first is health and its second defence.
    EXPECT_EQ(everything(ordinary()), (Figures{30 + sword[0], 5 + armour[1], 2000 + armour[0], 10,
                                               10 + sword[1], 10, 0, 0, 10, 115, 2}));
}

// Pieces count for more in the tower: 陨铁剑 lifts attack from 30 to 90 outside and to 270 inside.
// Some daggers also cost health and defence, as 怜悯之舞-神悦 does with a fifth of each: 2000 to 1600
// and 5 to 4.
TEST_F(AttributeTotals, OfEachPieceAtPlusThree) {
    struct Case {
        std::string_view name;
        Figures ordinary, tower;
        Long fame, towerFame;
    };
    const std::vector<Case> cases{
        {"陨铁剑", {90, 5, 2000, 10, 25, 10}, {270, 5, 2000, 30, 165, 30}, 35, 35},
        {"晶原枪", {80, 5, 2000, 10, 35, 10}, {230, 5, 2000, 30, 255, 30}, 35, 35},
        {"灵木弓", {100, 5, 2000, 25, 10, 10}, {310, 5, 2000, 165, 30, 30}, 35, 35},
        {"噬火杖", {80, 5, 2000, 10, 10, 35}, {230, 5, 2000, 30, 30, 255}, 35, 35},
        {"藤源甲", {30, 35, 3000, 10, 10, 10}, {30, 125, 5000, 30, 30, 30}, 35, 35},
        {"退魔双匕", {110, 5, 2000, 34, 19, 10}, {350, 5, 2000, 246, 111, 30}, 35, 35},
        {"侠客战衣", {30, 5, 2700, 30, 30, 30}, {30, 5, 4100, 210, 210, 210}, 35, 35},
        {"碧澜寒冰剑", {250, 5, 2000, 55, 68, 10}, {1790, 5, 2000, 840, 1074, 30}, 108, 109},
        {"别云枪", {211, 5, 2000, 10, 81, 55}, {1478, 5, 2000, 30, 1308, 840}, 108, 109},
        {"奕龙弓", {276, 5, 2000, 68, 55, 10}, {1998, 5, 2000, 1074, 840, 30}, 108, 109},
        {"天锁流川杖", {198, 5, 2649, 68, 10, 94}, {1374, 5, 5894, 1074, 30, 1542}, 108, 109},
        {"无轩战甲", {30, 134, 5249, 10, 10, 74}, {30, 1037, 21494, 30, 30, 1182}, 108, 109},
        {"月影流觞之匕", {315, 5, 1800, 87, 55, 55}, {2310, 5, 1800, 1416, 840, 840}, 108, 108},
        {"幻影战袍", {30, 69, 3949, 126, 113, 113}, {30, 517, 13694, 2118, 1884, 1884}, 108, 108},
        {"暗剑-雷影", {916, 5, 3949, 191, 243, 165}, {12732, 5, 21490, 5460, 7020, 4680}, 394, 395},
        {"碧水澜潮-海神", {779, 5, 3949, 165, 243, 191}, {10775, 5, 21490, 4680, 7020, 5460}, 394, 395},
        {"天霜月寒-孤影", {1120, 5, 2000, 334, 191, 165}, {15666, 5, 2000, 9750, 5460, 4680}, 394, 395},
        {"辉映流光-黎明", {711, 5, 4599, 217, 165, 321}, {9797, 5, 27990, 6240, 4680, 9360}, 394, 395},
        {"深渊之鳞-逆羽", {30, 524, 11749, 10, 10, 10}, {30, 6233, 99490, 30, 30, 30}, 394, 395},
        {"怜悯之舞-神悦", {1393, 4, 1600, 334, 334, 334}, {19579, 4, 1600, 9750, 9750, 9750}, 394, 394},
        {"苍穹碧落-蝉鸣", {30, 264, 7199, 10, 10, 10}, {30, 3113, 53990, 30, 30, 30}, 394, 394},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        // Replaces the whole bar, so that no earlier piece adds to the next case.
        bar = {bestPiece(expected.name, 3)};
        EXPECT_EQ(mainStats(ordinary()), expected.ordinary);
        EXPECT_EQ(mainStats(inTheTower()), expected.tower);
        EXPECT_EQ(ordinary().mingWang, expected.fame);
        EXPECT_EQ(inTheTower().mingWang, expected.towerFame);
    }
}

TEST_F(AttributeTotals, OfAVeteran) {
    becomeVeteran();
    // A copy to compare with at the end: working out the totals must leave the save as it was.
    const Data::PlayerSaveData before = player();
    EXPECT_EQ(everything(ordinary()), (Figures{33423924, 926014, 129453732, 191310, 242853, 289837, 22149,
                                               18456, 14162, 21133, 1099}));
    EXPECT_EQ(everything(inTheTower()), (Figures{31052868, 760556, 95087800, 1013789, 1058113, 1043358, 22149,
                                                 18456, 1190, 19834, 1099}));
    EXPECT_EQ(ordinary().HP, 129453732);
    EXPECT_EQ(ordinary().jingJie, 237);
    EXPECT_EQ(ordinary().eWaiBaoJiShangHai, 0.25f);
    EXPECT_EQ(inTheTower().eWaiBaoJiShangHai, 0.0f);
    EXPECT_TRUE(player() == before);
}

TEST_F(AttributeTotals, OfAVeteranWithATitle) {
    becomeVeteran();
    player().chengHao = "<color=#FFB4B4>[恶魔猎人]</color>";
    EXPECT_EQ(everything(ordinary()), (Figures{39218346, 1087060, 151967440, 224581, 285088, 340244, 26001,
                                               21666, 14162, 21133, 1099}));
    EXPECT_EQ(inTheTower().Attack, 36434934);
    // This title raises experience by about 15 percent, from 14162 to 16286, and the next by about
    // 5 percent, to 14870. In the tower the figure stays at 1190.
    player().chengHao = "<color=#CA3E80>[(3阶)深渊伯爵征服者]</color>";
    EXPECT_EQ(ordinary().getExp, 16286);
    EXPECT_EQ(inTheTower().getExp, 1190);
    player().chengHao = "<color=#8B28B4>[(2阶)先锋骑士团]</color>";
    EXPECT_EQ(ordinary().getExp, 14870);
}

TEST_F(AttributeTotals, PassThroughAFloatEvenWithoutAnyRate) {
    // This is 2^24 + 1, the first whole number that a 32-bit float cannot hold; it rounds to the
    // even neighbour, 2^24.
    base.yuanShenDmg = 16'777'217;
    EXPECT_EQ(ordinary().yuanShenDmg, 16'777'216);
    EXPECT_EQ(inTheTower().yuanShenDmg, 16'777'216);
}

TEST_F(AttributeTotals, TakeTheBlessingOfTheDay) {
    // The row is the blessing's number, counted from 0: row 2 adds 1500 to attack and row 12 adds
    // 1300 to the three bases. The first and last rows are bare, as those numbers give nothing.
    const std::vector<Figures> byNumber{
        {30, 5, 2000, 10, 10, 10},       {30, 5, 12000, 10, 10, 10},   {1530, 5, 2000, 10, 10, 10},
        {30, 305, 2000, 10, 10, 10},     {30, 5, 2000, 310, 310, 310}, {30, 5, 27000, 10, 10, 10},
        {3530, 5, 2000, 10, 10, 10},     {30, 605, 2000, 10, 10, 10},  {30, 5, 2000, 610, 610, 610},
        {30, 5, 57000, 10, 10, 10},      {7030, 5, 2000, 10, 10, 10},  {30, 1005, 2000, 10, 10, 10},
        {30, 5, 2000, 1310, 1310, 1310}, {30, 5, 2000, 10, 10, 10}};
    for (const Figures& expected : byNumber) {
        EXPECT_EQ(mainStats(ordinary()), expected) << player().moTa.ciFuBuff;
        ++player().moTa.ciFuBuff;
    }
}

// Under a name that the game does not know, a piece loses its own attack and fame but keeps the
// bonus of its level. Three at level 18 add 6 percent apiece to 10,000, summed to 18 percent and
// not compounded, which would give about 11,910.
TEST_F(AttributeTotals, CountTheHighLevelOfAnUnknownItem) {
    base.Attack = 10000;
    bar.assign(3, bestPiece("陨铁剑", 18));
    for (Data::WuPinData& item : bar) item.wuPinName = "木棍";
    EXPECT_EQ(ordinary().Attack, 11800);
    EXPECT_EQ(ordinary().mingWang, 5);
}

TEST_F(AttributeTotals, PairRareDaggersWithRareRobes) {
    Data::WuPinData robe = bestPiece("苍穹碧落-蝉鸣");
    // Without its own health the robe adds none, so a total of 2000 shows that it has cancelled
    // the dagger's penalty.
    robe.wuPinAtt[1] = 0;
    const Data::WuPinData dagger = bestPiece("怜悯之舞-神悦");
    Data::WuPinData mildDagger = dagger;
    // Halves the penalty of this copy, from 20 percent to 10.
    mildDagger.wuPinAtt[2] = 10;

    bar = {dagger, robe};
    EXPECT_EQ(ordinary().maxHP, 2000);
    bar = {dagger, mildDagger};
    // Twice the last dagger's 10 percent takes 400 from 2000; adding 20 and 10 would have left
    // 1400.
    EXPECT_EQ(ordinary().maxHP, 1600) << "the last dagger's penalty counts for both";
    bar = {bestPiece("月影流觞之匕"), robe};
    EXPECT_EQ(ordinary().maxHP, 1800) << "a robe does not cancel an advanced dagger";
    // Eight times 20 percent is more than the whole, so the figures reach their floors: 0 for
    // defence and 1 for health.
    bar.assign(8, dagger);
    EXPECT_EQ(ordinary().Def, 0);
    EXPECT_EQ(ordinary().HP, 1);
}

TEST_F(AttributeTotals, ClimbTheLaddersOfFameAndLuck) {
    struct Rung {
        Long fame, luck;
        float rate;
    };
    float below = 0;
    for (const Rung& rung : {Rung{201, 51, 0.05f},
                             {501, 101, 0.1f},
                             {1001, 151, 0.2f},
                             {2001, 201, 0.4f},
                             {4001, 251, 0.8f},
                             {8001, 301, 1.6f},
                             {12001, 351, 3.2f}}) {
        // A realm level gives 5 fame. For the rung at 201 the division yields level 40 and 200
        // fame, just short of it; one level more makes 205.
        base.jingJie = rung.fame / 5;
        EXPECT_EQ(ordinary().mingWangAttackAdd, below);
        ++base.jingJie;
        EXPECT_EQ(ordinary().mingWangAttackAdd, rung.rate);

        // A realm level gives 2 luck: for the rung at 51, level 25 makes 50. Two levels less and
        // the mind method's 5 then make 46 + 5 = 51.
        base.jingJie = rung.luck / 2;
        EXPECT_EQ(ordinary().xingYunZhiBaoLvAdd, below);
        base.jingJie -= 2; // 4 less, and a basic mind method gives 5: exactly the threshold.
        player().xinFa.chuJiXinFaLv = 1;
        EXPECT_EQ(ordinary().xingYunZhiBaoLvAdd, rung.rate);
        // Taken back, or its 5 luck would carry the next rung's first check over the threshold.
        player().xinFa.chuJiXinFaLv = 0;
        below = rung.rate;
    }
}

} // namespace
} // namespace morvane
