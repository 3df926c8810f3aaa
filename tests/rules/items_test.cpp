/*
 * Checks how items are made and how worn equipment is added up, with random numbers that come from
 * a script instead of chance. The factory rolls attributes while an item is built, so a test sets
 * up game.random first, then builds, then compares the finished item and the recorded draws.
 * Pieces put into the player's equipment list feed the Const sums. The last tests pin the
 * enhancement factors and additions near the top of the 64-bit range. Several expected figures
 * include rounding, so a change in the order of arithmetic can show up here.
 */
#include "platform/text.h"
#include "rules/const.h"
#include "rules/items/enhancement.h"
#include "rules/items/wu_pin_ku.h"
#include "rules/stocks.h"
#include "state/player_manager.h"
#include "support/test_game.h"
#include "support/veteran.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using testing::ElementsAre;
using Draw = ScriptedRandom::Draw;

class Items : public testing::Test {
protected:
    // Declared first so that the game is set up before the two references below are bound. bar is
    // the player's live list, so assigning to it changes what the sums read.
    TestGame game;
    const WuPinKu& make = *WuPinKu::single;
    std::vector<Data::WuPinData>& bar = player().zhuangBeiLan;
};

TEST_F(Items, EquipmentRollsItsSlotsInOrderAndDrawsNothingForFixedOnes) {
    // slots holds the lowest and highest value of each attribute, in the order of wuPinAtt. Equal
    // bounds mark a fixed attribute.
    struct Case {
        Data::WuPinData item;
        std::string_view name, kind, quality;
        std::vector<std::pair<int, int>> slots;
    };
    // Both switches must be set before the table is built, since building its items is what rolls.
    // A braced list is evaluated from left to right, so the draws arrive in table order.
    game.random.recording = true;
    game.random.luck = ScriptedRandom::Luck::highest;
    const std::vector<Case> cases{
        {make.lanJian(), "陨铁剑", "剑", "普通", {{40, 60}, {5, 15}}},
        {make.lanQiang(), "晶原枪", "枪", "普通", {{30, 50}, {15, 25}}},
        {make.lanGong(), "灵木弓", "弓", "普通", {{50, 70}, {5, 15}}},
        {make.lanZhang(), "噬火杖", "杖", "普通", {{30, 50}, {15, 25}}},
        {make.lanJia(), "藤源甲", "甲", "普通", {{800, 1000}, {15, 30}}},
        {make.lanBi(), "退魔双匕", "匕", "普通", {{60, 80}, {10, 10}, {15, 24}, {5, 9}}},
        {make.lanPao(), "侠客战衣", "袍", "普通", {{500, 700}, {10, 20}, {10, 20}, {10, 20}}},
        {make.ziJian(7), "碧澜寒冰剑", "剑", "高级", {{130, 170}, {35, 45}, {25, 35}}},
        {make.ziQiang(7), "别云枪", "枪", "高级", {{100, 140}, {40, 55}, {25, 35}}},
        {make.ziGong(7), "奕龙弓", "弓", "高级", {{150, 190}, {35, 45}, {25, 35}}},
        {make.ziZhang(7), "天锁流川杖", "杖", "高级", {{90, 130}, {50, 65}, {35, 45}, {500, 500}}},
        {make.ziJia(7), "无轩战甲", "甲", "高级", {{2200, 2500}, {80, 100}, {40, 50}}},
        {make.ziBi(7),
         "月影流觞之匕",
         "匕",
         "高级",
         {{180, 220}, {10, 10}, {10, 10}, {50, 60}, {25, 35}, {25, 35}}},
        {make.ziPao(7), "幻影战袍", "袍", "高级", {{35, 50}, {1200, 1500}, {80, 90}, {70, 80}, {70, 80}}},
        {make.fenJian(7),
         "暗剑-雷影",
         "剑",
         "稀有",
         {{550, 650}, {10, 10}, {500, 1500}, {100, 140}, {120, 180}, {80, 120}}},
        {make.fenQiang(7),
         "碧水澜潮-海神",
         "枪",
         "稀有",
         {{450, 550}, {10, 10}, {500, 1500}, {80, 120}, {120, 180}, {100, 140}}},
        {make.fenGong(7),
         "天霜月寒-孤影",
         "弓",
         "稀有",
         {{700, 800}, {20, 20}, {0, 0}, {150, 250}, {100, 140}, {80, 120}}},
        {make.fenZhang(7),
         "辉映流光-黎明",
         "杖",
         "稀有",
         {{400, 500}, {15, 15}, {1000, 2000}, {140, 160}, {80, 120}, {160, 240}}},
        {make.fenJia(7),
         "深渊之鳞-逆羽",
         "甲",
         "稀有",
         {{10, 10}, {300, 400}, {6500, 7500}, {20, 20}, {20, 20}, {20, 20}}},
        {make.fenBi(7),
         "怜悯之舞-神悦",
         "匕",
         "稀有",
         {{850, 1000}, {20, 20}, {20, 20}, {150, 250}, {150, 250}, {150, 250}}},
        {make.fenPao(7),
         "苍穹碧落-蝉鸣",
         "袍",
         "稀有",
         {{150, 200}, {3000, 4000}, {30, 30}, {30, 30}, {30, 30}}},
    };
    // One list spans the whole table, so an extra, missing or swapped draw in one piece shifts the
    // rest and fails the comparison at the end.
    std::vector<Draw> draws;
    for (const auto& [item, name, kind, quality, slots] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(spriteOf(item), "装备/" + std::string(name));
        EXPECT_EQ(item.wuPinType1.get(), kind);
        EXPECT_EQ(item.wuPinPinZhi.get(), quality);
        EXPECT_EQ(item.wuPinShuLiang, 1);
        EXPECT_EQ(item.wuPinQiangHuaLv, quality == "普通" ? 0 : 7);
        // The description is empty for the kinds 匕 and 袍 and filled for the others.
        EXPECT_EQ(item.wuPinMiaoShu == "", kind == "匕" || kind == "袍");
        ASSERT_EQ(item.wuPinAtt.size(), slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const auto [low, high] = slots[i];
            EXPECT_EQ(item.wuPinAtt[i], high);
            // The recorded upper bound is one past the highest value: {40, 60} is drawn as 40 to
            // 61, and the highest luck still yields 60. A pair such as {10, 10} must not use up a
            // draw.
            if (low != high) draws.push_back({f64(low), f64(high + 1)});
        }
    }
    EXPECT_EQ(game.random.draws, draws);
    // The factory stores the level as given, even above 20, where equipmentFame stops rising.
    EXPECT_EQ(make.ziJian(25).wuPinQiangHuaLv, 25);
}

TEST_F(Items, PillsCarryTheBonusOfTheirTier) {
    const std::vector<std::pair<Data::WuPinData, std::string_view>> cases{
        {make.zhanHunDan(3, 1), "3阶战力丸\n攻击力+20"}, {make.huTiDan(6, 1), "6阶护体丸\n防御力+80"},
        {make.guiSuDan(7, 1), "7阶强心丸\n生命值+1800"}, {make.moXueDan(1, 1), "1阶增伤丸\n暴击基数+3"},
        {make.poKongDan(2, 1), "2阶提速丸\n速度基数+8"}, {make.miZongDan(5, 1), "5阶闪避丸\n闪避基数+45"},
        {make.moXinDan(3, 1), "3阶真伤丸\n真实伤害+10"}, {make.zhenHunDan(4, 1), "4阶真防丸\n真实防御+15"},
    };
    for (const auto& [item, description] : cases) {
        EXPECT_EQ(item.wuPinMiaoShu.get(), description);
        // The text is also rebuilt from the catalogue entry, so that the item and findPill cannot
        // drift apart.
        EXPECT_EQ(findPill(item)->description(item.wuPinDengJie), description);
    }
    // The attribute is the bonus of a single pill: a stack of twenty still carries 1800, not
    // 36000.
    const Data::WuPinData stack = make.guiSuDan(7, 20);
    EXPECT_EQ(spriteOf(stack), "丹药/7阶强心丸");
    EXPECT_EQ(stack.wuPinShuLiang, 20);
    EXPECT_THAT(stack.wuPinAtt, ElementsAre(1800));
    EXPECT_TRUE(stack.wuPinType1 == "");
    EXPECT_TRUE(stack.wuPinPinZhi.absent());
}

TEST_F(Items, APillOfATierThatItsKindLacksIsWorthless) {
    // moXinDan has a tier 3 but no tier 2, and zhanHunDan lacks 0 and 8. Such a pill is still
    // built, with one attribute of 0 and an absent description.
    for (const Data::WuPinData& pill : {make.moXinDan(2, 5), make.zhanHunDan(0, 1), make.zhanHunDan(8, 1)}) {
        EXPECT_TRUE(pill.wuPinMiaoShu.absent());
        EXPECT_THAT(pill.wuPinAtt, ElementsAre(0));
    }
}

TEST_F(Items, BooksPassesThePotionAndTheEgg) {
    const auto summary = [](const Data::WuPinData& item) {
        EXPECT_TRUE(item.wuPinType1 == item.wuPinName);
        return formatted("{0} {1} x{2} tier {3}", spriteOf(item), item.wuPinPinZhi, item.wuPinShuLiang,
                         item.wuPinDengJie);
    };
    EXPECT_EQ(summary(make.chuJiXinFaShu()), "心法书/初级心法书 普通 x1 tier 1");
    EXPECT_EQ(summary(make.gaoJiXinFaShu()), "心法书/高级心法书 高级 x1 tier 1");
    EXPECT_EQ(summary(make.daShiJiXinFaShu()), "心法书/大师级心法书 稀有 x1 tier 1");
    EXPECT_EQ(summary(make.cangBaoPuTong(2)), "通行证/藏宝通行证(普通) 普通 x2 tier 1");
    EXPECT_EQ(summary(make.cangBaoKunNan(3)), "通行证/藏宝通行证(困难) 高级 x3 tier 1");
    // A count of 0 is kept and not raised to 1.
    EXPECT_EQ(summary(make.shenHunMiYao(0)), "秘药/振奋药水 稀有 x0 tier 1");
    EXPECT_EQ(summary(make.shenMiChongWuDan()), "宠物蛋/神秘宠物蛋 神秘 x1 tier 0");
}

TEST_F(Items, APetDrawsItsGrowthAndThenItsMagics) {
    game.random.recording = true;
    // Four scripted values serve four draws, growth first and then the magics. The bounds 1 and 8
    // leave 1 to 7, and the repeated 7 shows that a pet may get the same magic twice.
    game.random.next = {0.0013, 7, 1, 7};
    const Data::ChongWuData fish = make.fuLingYuChongWu();
    EXPECT_THAT(game.random.draws,
                ElementsAre(Draw{f64(0.0012f), f64(0.0018f)}, Draw{1, 8}, Draw{1, 8}, Draw{1, 8}));
    EXPECT_THAT(fish.moFa, ElementsAre(7, 1, 7));
    EXPECT_EQ(fish.chengZhang, 0.0013f);

    const auto summary = [](const Data::ChongWuData& pet) {
        return formatted("{0} {1} {2}-{3} {4} {5}", pet.name, pet.shuXingZengFu, pet.chengZhangMin,
                         pet.chengZhangMax, pet.chengZhangZengFu, pet.zhuanShuMoFa);
    };
    EXPECT_EQ(summary(make.ciKeTuChongWu()), "刺客兔 0.05 0.001-0.0015 0.001 0");
    EXPECT_EQ(summary(fish), "浮灵鱼 0.06 0.0012-0.0018 0.0012 1");
    EXPECT_EQ(summary(make.xuKongHaiXingChongWu()), "虚空海星 0.055 0.0012-0.0015 0.0011 2");
}

TEST_F(Items, TheRandomPieceFollowsTheBandOfItsDraw) {
    // Bands are 14 wide and include their lower end: 13.99 still gives 匕 and 14 gives 袍. Draws
    // below 0 fall into the first band, and the last one takes 84 and whatever lies above it.
    const std::vector<std::pair<float, std::string_view>> bands{
        {-1, "匕"}, {13.99f, "匕"}, {14, "袍"},     {28, "弓"}, {42, "杖"},
        {56, "枪"}, {70, "剑"},     {83.99f, "剑"}, {84, "甲"}, {100, "甲"}};
    for (const auto& [draw, kind] : bands)
        EXPECT_EQ(Const::suiJiZhuangBei(0, 0, draw).wuPinType1.get(), kind) << draw;
    // The first argument picks the grade within a band: with the same draw of 70, 0 gives the 高级
    // sword and 5 the 稀有 one.
    EXPECT_EQ(Const::suiJiZhuangBei(0, 0, 70).wuPinName.get(), "碧澜寒冰剑");
    EXPECT_EQ(Const::suiJiZhuangBei(5, 0, 70).wuPinName.get(), "暗剑-雷影");
    EXPECT_EQ(Const::suiJiZhuangBei(1, 12, 70).wuPinQiangHuaLv, 12);
}

TEST_F(Items, TheSumsReadTheFlatSlotsOfEveryWornPiece) {
    bar.clear();
    for (const Equipment& piece : equipmentCatalogue()) bar.push_back(bestPiece(piece.name, 17));
    player().zhuangBeiLan2 = bar;
    // Added after the copy, so that only the first list also holds something that is not
    // equipment.
    bar.push_back(make.zhanHunDan(7, 1));
    EXPECT_THAT((std::array{Const::zhuangBeiAttack(), Const::zhuangBeiDef(), Const::zhuangBeiBaoJiJiShu(),
                            Const::zhuangBeiSuDuJiShu(), Const::zhuangBeiShanBiJiShu()}),
                ElementsAre(37931, 6514, 10391, 9751, 9857));
}

TEST_F(Items, TheSumsTruncateTheGentleEnhancementShare) {
    // At level 16 an attack of 150 gives 1169, while the steeper factor of the fame test (2400 /
    // 300 = 8) would give 1200. At level 15 both factors are 7.
    const std::vector<std::array<Long, 3>> cases{
        {1, 100, 104}, {4, 100, 150}, {15, 100, 700}, {16, 150, 1169}, {20, 100, 1150}};
    for (const auto& [level, attack, sum] : cases) {
        bar = {bestPiece("碧澜寒冰剑", level)};
        // Slot 0 of this sword is its attack; a fixed value there makes the sum depend on the
        // level alone.
        bar[0].wuPinAtt[0] = attack;
        EXPECT_EQ(Const::zhuangBeiAttack(), sum);
    }
}

TEST(Enhancement, RaisesFameByTheSteepFactorUpToTheHighestLevel) {
    // Up to level 15 the gains grow by 15 a level: 300 + 15 × (1 + 2 + 3 + 4) = 450 at level 4.
    // Levels 1, 2, 3 and 13 stand one below that pattern (1664, not 1665), and this must stay so.
    // Level 21 has no factor and falls back to 300.
    std::vector<Long> fame;
    for (Long level = 0; level <= 21; ++level) fame.push_back(equipmentFame(Quality::rare, level));
    EXPECT_THAT(fame, ElementsAre(300, 314, 344, 389, 450, 525, 615, 720, 840, 975, 1125, 1290, 1470, 1664,
                                  1875, 2100, 2400, 2850, 3450, 4200, 5100, 300));
}

// Amounts near the top are a hand's or a long life's; adding to them must not turn them into a debt.
TEST(Amounts, StopAtTheLargestValueWhenAddedTo) {
    constexpr Long largest = std::numeric_limits<Long>::max();
    TestGame game;
    held(Stock::daoStones) = largest - 5;
    Amount{Stock::daoStones, 10}.grant();
    EXPECT_EQ(held(Stock::daoStones), largest);
    // This is 807 below the largest value, so adding the 1000 of vipXingShi would overshoot by
    // 193. The day has to pass between close and launch for the additions to be made on return.
    player().money.xingShi = 9223372036854775000;
    player().viper.vipXingShi = 1000;
    player().playerData.Exp = largest - 5;
    game.close();
    game.clock.advance(day);
    game.launch();
    EXPECT_EQ(player().money.xingShi, largest);
    EXPECT_EQ(player().playerData.Exp, largest);
}

} // namespace
} // namespace morvane
