/*
 * Plays the special dungeons from the gate to the last stage and checks who gets in, which monster
 * waits and what a stage pays. Tests of the gates go through knock(), which leaves a granted run
 * at once, while tests of a run drive it with enter(), win(), lose() and rest() from RunOf.
 * Monsters and payments are also asked for directly, with scripted random values. Player, clock
 * and daily entries carry over within a test, so the order of its steps counts.
 */
#include "rules/items/wu_pin_ku.h"
#include "runs.h"
#include "towers/dungeons/stage_monsters.h"
#include "towers/dungeons/stage_rewards.h"
#include "towers/dungeons/te_shu_fight.h"

namespace morvane {
namespace {

using Draw = ScriptedRandom::Draw;

class DungeonRun : public RunOf<TeShuFight> {
protected:
    /// The refusal, or nothing when the character got in.
    std::string knock(int area) {
        // A refused entry starts no run, so running() tells the two outcomes apart. Leaving a
        // granted run does not give its daily entry back.
        mode.fight(area);
        if (!mode.running()) return game.message();
        leave();
        return "";
    }

    static std::vector<std::string> backpack() {
        std::vector<std::string> pieces;
        for (const Data::WuPinData& item : player().beiBaoLan)
            pieces.push_back(formatted("{0}+{1}", item.wuPinName, item.wuPinQiangHuaLv));
        return pieces;
    }
};

TEST_F(DungeonRun, TheRealmIsTestedFirstAndThenTheBackpack) {
    struct Case {
        int area;
        Long realm;
        std::size_t items;
        std::string_view refusal;
    };
    // The rows share one player, so the entry granted to area 3 is what exhausts it three rows
    // later. Where two conditions fail together, the earlier check shows: realm 40 with 49 items
    // names the realm, and 49 items on a spent day name the backpack. The most items let in are 48
    // for area 3 and 38 for area 4, while area 1 takes even 70.
    for (const Case& each : {Case{1, 20, 0, "白银级冒险家一级(21级)开放萦纡之森(普通)"},
                             {1, 21, 70, ""},
                             {2, 40, 0, "白金级冒险家一级(41级)开放萦纡之森(困难)"},
                             {2, 41, 0, ""},
                             {3, 40, 49, "白金级冒险家一级(41级)开放藏宝之地(普通)"},
                             {3, 41, 48, ""},
                             {3, 41, 49, "请至少预留背包15格"},
                             {3, 41, 48, "今日进入次数已达上限"},
                             {4, 60, 0, "大师级冒险家一级(61级)开放藏宝之地(困难)"},
                             {4, 61, 39, "请至少预留背包25格"},
                             {4, 61, 38, ""}}) {
        player().playerData.jingJie = each.realm;
        player().beiBaoLan.assign(each.items, bestPiece("陨铁剑"));
        EXPECT_EQ(knock(each.area), each.refusal);
    }
}

TEST_F(DungeonRun, ARebirthOpensEveryGateAndAddsADailyEntry) {
    player().playerData.jingJie = 1;
    player().zhuanSheng.zhuanShengCnt = player().zhuanSheng.zhuanShengTeShuFuBenExt = 1;
    // With the extra entry, area 2 opens three times and area 4 twice before both refuse. Realm 1
    // would otherwise fail at both gates.
    for (const int area : {2, 2, 2, 4, 4}) EXPECT_EQ(knock(area), "");
    for (const int area : {2, 4}) EXPECT_EQ(knock(area), "今日进入次数已达上限");

    game.clock.set(game.clock.now().plusDays(1));
    mode.openFuBen();
    // Opening the list on a new day shows full entries but leaves yesterday's count of 2 stored.
    // The first entry of the day clears the counts, and entering area 2 clears that of area 4 as
    // well.
    EXPECT_EQ(game.rows("TeShuFight.entries").at(3).note, "今日剩余 2/2");
    EXPECT_EQ(player().worldData.teShuFuBen4Cnt, 2);
    EXPECT_EQ(knock(2), "");
    EXPECT_EQ(player().worldData.teShuFuBen4Cnt, 0);
}

TEST_F(DungeonRun, ATreasurePassBuysBackOnlyAnEntryOfToday) {
    player().playerData.jingJie = 41;
    player().beiBaoLan = {WuPinKu::single->cangBaoPuTong(2)};
    const auto usePass = [&] {
        game.call("BeiBao.detailedAttributeForBeiBaoLan", 0);
        game.call("BeiBao.xueXi");
    };
    EXPECT_EQ(knock(3), "");
    usePass();
    EXPECT_EQ(knock(3), "");

    game.clock.set(game.clock.now().plusDays(1));
    // Nothing has been entered on the new day, so there is no entry to give back and the second
    // pass of the stack must stay.
    usePass();
    EXPECT_EQ(game.message(), "使用失败,已恢复所有次数");
    EXPECT_EQ(player().beiBaoLan.at(0).wuPinShuLiang, 1);
}

TEST_F(DungeonRun, OnlyATreasureGroundDrawsForItsMonster) {
    const auto last = [&](int area) { return figuresOf(makeStageMonster(game.random, dungeonAt(area), 10)); };
    const auto draws = drawsOf([&] {
        EXPECT_THAT(last(1), ElementsAre(71, 3'000'000, 10'000, 3500, 4000, 4000, 4000));
        EXPECT_THAT(last(2), ElementsAre(90, 16'000'000, 75'000, 50'000, 45'000, 45'000, 45'000));
        EXPECT_THAT(last(3), ElementsAre(90, 11'600'000, 91'000, 60'000, 47'000, 47'000, 47'000));
        EXPECT_THAT(last(4), ElementsAre(120, 90'000'000, 530'000, 310'000, 200'000, 200'000, 200'000));
    });
    // Areas 1 and 2 draw nothing. With luck at its highest, the range 85 to 91 gives realm 90 and
    // 118 to 121 gives 120, so the upper end is not reached.
    EXPECT_THAT(draws, ElementsAre(Draw{85, 91}, Draw{118, 121}));
}

TEST_F(DungeonRun, EachStageIsFoughtAfreshPaidByItsOwnNumberAndSaved) {
    player().playerData.jingJie = 60;
    enter();
    EXPECT_EQ(game.text("FightScreen.areaText"), "萦纡之森(普通)");
    EXPECT_EQ(game.text("FightScreen.monsterNameText"), "(普通)绿地野猪战士");
    EXPECT_EQ(game.text("FightScreen.gongLueText"), "第1/10区域");
    hero.HP = 1;
    EXPECT_TRUE(savesDuring([&] { win(); }));
    EXPECT_EQ(
        log(),
        "0s 前往下一区域···\n0s 战斗获胜\n0s 获得魔物之血x250\n0s 获得荆棘果实x250\n0s 获得圣泉之水x100\n");

    // The equipment is changed between two stages. The next duel counts the new sword and starts
    // at full health, although the last one ended with 1.
    player().zhuangBeiLan = {bestPiece("暗剑-雷影")};
    rest();
    EXPECT_EQ(hero.HP, hero.maxHP);
    EXPECT_EQ(mode.duel().traits.worn().fenJianCnt, 1);
    EXPECT_EQ(game.text("FightScreen.gongLueText"), "第2/10区域");

    // rest() also runs after the tenth win, when no stage is left, which is why the counter is
    // checked afterwards.
    for (int stage = 2; stage <= 10; ++stage, rest()) win();
    EXPECT_THAT(log(), EndsWith("0s 获得圣泉之水x800\n0s 已完成萦纡之森探索\n"));
    EXPECT_EQ(game.text("FightScreen.gongLueText"), "第10/10区域")
        << "the stage counter has run past the last";
    EXPECT_EQ(held(Stock::thornFruit), 10'000);
    EXPECT_EQ(held(Stock::holyWater), 4000);
    EXPECT_FALSE(mode.running() || showsResult());
}

TEST_F(DungeonRun, ALossNeitherSavesNorReportsButAKillInItsStepPays) {
    enter();
    EXPECT_FALSE(savesDuring([&] { lose(); }));
    enter();
    // Both fighters are at 0 in the same step. The kill counts first and pays the 100 of stage 1,
    // but the run still ends.
    hero.HP = 0;
    win();
    EXPECT_EQ(held(Stock::holyWater), 100);
    EXPECT_FALSE(mode.running() || showsResult());
}

TEST_F(DungeonRun, OneRollPicksBetweenTwoSetsOfEquipment) {
    player().beiBaoLan.clear();
    // The two rolls lie at 50 and just above it, on either side of the choice. The backpack
    // collects both payments: three pieces at +8, then two at +2 and +1.
    game.random.next = {50};
    EXPECT_THAT(payStage(game.random, dungeonAt(4), 10), ElementsAre("高级装备三件"));
    game.random.next = {50.01};
    EXPECT_THAT(payStage(game.random, dungeonAt(3), 2), ElementsAre("高级装备两件"));
    EXPECT_THAT(backpack(),
                ElementsAre("月影流觞之匕+8", "月影流觞之匕+8", "碧澜寒冰剑+8", "奕龙弓+2", "无轩战甲+1"));
}

} // namespace
} // namespace morvane
