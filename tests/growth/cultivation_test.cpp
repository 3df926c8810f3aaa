/*
 * Checks how experience is earned over time, spent on breakthroughs and shown in the header. While
 * the game plays, a tick every five seconds pays the total rate, and a breakthrough takes the cost
 * of the current level and raises the stats by random gains. The tests set the record directly,
 * advance the game by steps or seconds, and compare the record, the widgets and the save. The
 * header is drawn from the record at each step, so a test has to step before reading it.
 */
#include "growth/experience.h"
#include "platform/text.h"
#include "support/saving.h"
#include "support/test_game.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace morvane {
namespace {

TEST(ExperienceCurve, FollowsTheFloatStepsThroughEveryBand) {
    // The first levels grow by 1.35 and drop the fraction: 1350 x 1.35 is 1822.5, which costs
    // 1822. Levels 0 and 1 cost the same.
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
    // A cost too large for the type stays at its maximum and doesn't overflow.
    EXPECT_EQ(getUpExp(Long{1} << 50), std::numeric_limits<Long>::max());
}

TEST(Cultivation, ATickPaysTheTotalledRateDropsItsExcessAndSaves) {
    TestGame game;
    // Level 2 adds 2 x 25 to the basic 10, which makes the 60 per tick below.
    player().xinFa.chuJiXinFaLv = 2;
    game.call("Main.beiBao");
    game.play(4.9);
    EXPECT_EQ(player().playerData.Exp, 0);
    EXPECT_EQ(game.text("XiuLian.ExpRangeText"), "获得星力60(5s)");
    EXPECT_NEAR(game.widget("XiuLian.ExpSlider").state().value, 0.98, 0.01);

    // Makes a single step overshoot the tick by far. It still pays one tick, not several.
    game.engine().timeScale = 60 * 12;
    game.game().step();
    EXPECT_EQ(player().playerData.Exp, 60);
    EXPECT_EQ(game.message(), "60");
    EXPECT_TRUE(isSaved());

    game.engine().timeScale = 1;
    // Had the excess been kept, a second tick would have come within these 4.9 seconds.
    game.play(4.9);
    EXPECT_EQ(game.text("XiuLian.ExpText"), "60/1000");
}

TEST(Cultivation, ABreakthroughTakesTheExactCostAndDrawsItsGainsInOrder) {
    TestGame game;
    // One short of the cost: nothing happens, and no message says so.
    player().playerData.Exp = 999;
    game.call("XiuLian.LvUp");
    EXPECT_EQ(player().playerData.jingJie, 1);
    EXPECT_EQ(game.message(), "");

    Data::PlayerData expected = player().playerData;
    player().playerData.Exp = 1000;
    // In order these are attack, defence, dodge, crit and speed. The gains in health and in
    // experience rate use no draw of their own, so another order of drawing would give other
    // stats.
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
    // It is the level being left that counts: 20 and 300 are multiples of twenty and earn a sweep,
    // while 19, 21 and 290 aren't. The jump from 290 to 300 earns nothing for what it skips.
    for (const auto& [level, sweeps] : {std::pair{19, 5}, {20, 6}, {21, 6}, {290, 6}, {300, 7}}) {
        player().playerData.jingJie = level;
        game.call("XiuLian.LvUp");
        EXPECT_EQ(player().saoDangLimitCnt, sweeps) << level;
    }
    EXPECT_EQ(game.message(), "成功突破到人前显圣二十级");
}

TEST(Cultivation, TheHeaderFollowsTheRecordAndShowsTheNameAsTyped) {
    TestGame game;
    // Holds both markup and a placeholder's brace, so it would come out changed if it were read as
    // rich text or as a format.
    player().name = "<b>{1";
    player().chengHao = "<color=red>[侠]</color>";
    player().money.daoShi = 7;
    // Nine rebirths still use the frame of the fourth.
    for (const auto& [rebirths, frame] : {std::pair{3, "玩家/3转头像框"}, {9, "玩家/4转头像框"}}) {
        player().zhuanSheng.zhuanShengCnt = rebirths;
        game.game().step();
        EXPECT_EQ(game.widget("XiuLian.touXiangKuangImage").state().sprite, frame);
    }
    // The two invisible marks isolate the name's writing direction from the title and the count
    // around it.
    EXPECT_EQ(game.richText("XiuLian.nameText"),
              "<color=red>[侠]</color>\u2068" + literal("<b>{1") + "\u2069(9转)");
    EXPECT_EQ(game.text("XiuLian.dangQianJingJie"), "黑铁级冒险家一级(1级)");
    EXPECT_EQ(game.text("XiuLian.daoShi"), "道石 7");
}

// Names that an older game, a hand or another device left in the save. Each shows apart from the title and
// the rebirths around it, in their order, on one line and whole, and the save keeps the name as it was.
TEST(Cultivation, ANameFromASaveCannotTurnBreakOrStretchTheHeader) {
    struct Case {
        std::string stored, shown;
    };
    const std::string twoUnits = "😀";
    // Direction marks, line breaks and null characters are dropped, and a leading accent gets a
    // dotted circle to sit on. Longer names are cut after four UTF-16 units without splitting a
    // character: two emoji fill the four, as do two letters with an accent each. The length of 7
    // keeps the string from ending at its null character.
    for (const Case& name : {Case{"ab\u202Edc", "abdc"},
                             {"\u2069\u202Eab", "ab"},
                             {"甲\n乙", "甲乙"},
                             {std::string("丙\0丁", 7), "丙丁"},
                             {"\u0301\u0301", "\u25CC\u0301\u0301"},
                             {std::string(5000, 'x'), "xxxx…"},
                             {twoUnits + twoUnits + twoUnits, twoUnits + twoUnits + "…"},
                             {"a\u0301b\u0301c\u0301", "a\u0301b\u0301…"}}) {
        SCOPED_TRACE(name.shown);
        TestGame game;
        player().chengHao = "[侠]";
        player().zhuanSheng.zhuanShengCnt = 2;
        // The name is put into the save of a closed game, as the running one would not read it
        // from there.
        game.close();
        game.rewriteSave([&](const std::string& json) {
            nlohmann::json root = nlohmann::json::parse(json);
            root["playerSaveDataList"][0]["name"] = name.stored;
            return root.dump();
        });
        game.launch();
        game.game().step();
        EXPECT_EQ(game.richText("XiuLian.nameText"), "[侠]\u2068" + name.shown + "\u2069(2转)");
        EXPECT_EQ(player().name.get(), name.stored);
    }
}

TEST(Cultivation, ABanFreezesTheGameForTheRestOfTheRun) {
    TestGame game;
    player().ban = true;
    game.game().step();
    // Clearing the flag doesn't help once a step has seen it. The 20 seconds would otherwise pay
    // four ticks.
    player().ban = false;
    game.play(20);
    EXPECT_TRUE(game.shown("XiuLian.yichangGo"));
    EXPECT_EQ(player().playerData.Exp, 0);
}

} // namespace
} // namespace morvane
