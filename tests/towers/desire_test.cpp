/*
 * Plays runs of one tower and checks its guards, passes, blessings, pay and saved record. Floors
 * are not climbed one by one: the fixture writes the progress and then wins, so a test can stand
 * at any height at once. A tenth win opens an offer that must be answered before the run goes on,
 * hence the take between a win and the next rest. Guards and blessings are also checked on their
 * own, by their figures.
 */
#include "runs.h"
#include "towers/floor_monsters.h"
#include "towers/mo_ta_fight.h"
#include "towers/tower_pay.h"

namespace morvane {
namespace {

class DesireRun : public RunOf<MoTaFight> {
protected:
    void winFloor(Long floor) {
        // The progress counts floors already won, so winFloor(9) is the tenth win and brings an
        // offer.
        record.gongLueRecord = floor;
        win();
    }
    void take(int kind, int boosted = 0) {
        game.call("BuffChoice.choice", kind);
        game.call("BuffChoice.ok", boosted);
    }
    bool offering() { return game.shown("BuffChoice.buffGo"); }
};

TEST_F(DesireRun, TheGuardsGrowByBands) {
    // The floors lie on both sides of a band's edge. The first figure is 10 for each band of 50
    // begun: 649 / 50 gives 12, so 130, and 650 starts the next band with 140.
    const std::map<Long, std::vector<Long>> guards{
        {0, {10, 1500, 500, 200, 150, 150, 150}},
        {49, {10, 3950, 2950, 1180, 395, 395, 395}},
        {50, {20, 16'000, 4300, 1750, 950, 950, 950}},
        {649, {130, 838'700, 117'320, 52'420, 55'265, 55'265, 55'265}},
        {650, {140, 5'195'000, 390'500, 78'500, 81'350, 81'350, 81'350}}};
    for (const auto& [floor, figures] : guards)
        EXPECT_EQ(figuresOf(makeDesireMonster(game.random, floor)), figures);
}

TEST_F(DesireRun, TheFirstGuardIsDrawnTwiceAndASecondStartSpendsNothing) {
    game.random.next = {0, 0, 2, 1};
    // A progress left over from before, which the start must set back to 0.
    record.gongLueRecord = 7;
    enter();
    EXPECT_EQ(game.text("FightScreen.monsterNameText"), "脆弱的腐化兽人战士");
    EXPECT_EQ(game.text("FightScreen.gongLueText"), "攻略进度:0");
    EXPECT_EQ(log(), "0s 前往下一层···\n");
    mode.fight(1);
    leave();
    mode.fight(2);
    EXPECT_EQ(game.text("MoTa.passCardNumb1Text"), "欲望通行证：4张");

    record.passCardNumb = 0;
    mode.fight(1);
    EXPECT_EQ(game.message(), "通行证不足");
    EXPECT_FALSE(mode.running());
}

TEST_F(DesireRun, EvenARefusedStartForgetsTheBlessingsTaken) {
    enter();
    winFloor(9);
    take(2);
    rest();
    lose();
    record.passCardNumb = 0;
    mode.fight(1);
    ASSERT_EQ(game.message(), "通行证不足");
    // Taking another blessing brings up the tally. Had the refused start kept the earlier one, two
    // kinds would be counted here.
    mode.accept({1, 1}, 1);
    EXPECT_EQ(summary(), "普通星界赐福：大地之血x1 嗜血x0 磐石x0 激进x0 冥想x0\n"
                         "高级星界赐福：大地之血x0 嗜血x0 磐石x0 激进x0 冥想x0\n"
                         "稀有星界赐福：大地之血x0 嗜血x0 磐石x0 激进x0 冥想x0\n");
}

TEST_F(DesireRun, OneSetOfTowerTotalsLastsTheRunUncapped) {
    becomeVeteran();
    Data::PlayerData expected = WorldPlayerInit::single->playerAllAttributeForMoTa();
    enter();
    // The odd HP is set on both sides, so the comparison also shows that a win does not heal.
    expected.HP = hero.HP = 123;
    // Changed after the start: totals read again for the next floor would differ from the expected
    // ones.
    player().playerData.Attack *= 2;
    win();
    rest();
    EXPECT_EQ(hero, expected);
}

TEST_F(DesireRun, OnlyPlainHitsTrueDamageAndThePetsStrikeAreLeft) {
    becomeVeteran();
    player().name = "甲";
    // The title and the pet's spells are there to be ignored: the log must hold no line for them.
    player().chengHao = titleText(Title::weaponExpert, 3);
    player().chongWu.yongYouBB = true;
    player().chongWuData.name = "宠";
    player().chongWuData.moFa = {1, 2, 7};
    player().chongWuData.zhuanShuMoFa = 2;
    enter();
    hero.Attack = 1000;
    hero.yuanShenDmg = 7;
    game.play(0.3);
    EXPECT_EQ(
        log(),
        "0s 前往下一层···\n0s \u2068甲\u2069攻击强大的沼泽魔君,造成1000点伤害\n"
        "0s \u2068甲\u2069攻击强大的沼泽魔君,造成7点真实伤害\n0s 宠攻击强大的沼泽魔君,造成107点真实伤害\n");
    EXPECT_EQ(summary(), "");
}

TEST_F(DesireRun, AWinPaysByTheNewFloorAndOnlyALossSaves) {
    held(Stock::starStones) = 0;
    enter();
    EXPECT_FALSE(savesDuring([&] { winFloor(48); }));
    EXPECT_THAT(log(), EndsWith("0s 战斗获胜\n0s 获得星石x100,三种炼丹材料x5\n"));
    rest();
    winFloor(49);
    take(1);
    rest();
    EXPECT_TRUE(savesDuring([&] { lose(); }));
    // The first win leads to floor 49 and pays 100, the second to floor 50 and pays 200. The
    // materials add up likewise, 5 and 10.
    EXPECT_EQ(result(), "止步于50层 获得奖励:\n星石x300\n三种炼丹材料x15\n");
    // The record keeps the last floor won, while the result names the one where the run stopped.
    EXPECT_EQ(record.curMax, 49);
    EXPECT_EQ(held(Stock::starStones), 300);
    EXPECT_EQ(DesirePay::ofWin(500).starStones(), 1000);

    mode.stopForce();
    EXPECT_THAT(result(), HasSubstr("星石x300"));
    game.call("ResultPanel.close");
    EXPECT_EQ(game.text("MoTa.curMaxText"), "欲望之塔最大层数：49层");

    enter();
    EXPECT_EQ(summary(), "");
    EXPECT_FALSE(savesDuring([&] { leave(); }));
    EXPECT_EQ(result(), "止步于0层 获得奖励:\n星石x0\n三种炼丹材料x0\n");
}

TEST_F(DesireRun, EveryTenthWinHoldsTheRunForAnOffer) {
    enter();
    using Case = std::pair<Long, std::string_view>;
    // 150 is a multiple of 30 too, and the rarer offer must win. 20 comes last to show that the
    // kind follows from the floor, not from the offers before it.
    for (const auto& [wins, title] : {Case{10, "<color=#00A2FF>普通星界赐福</color>"},
                                      {30, "<color=#D300FF>高级星界赐福</color>"},
                                      {150, "<color=#FFB4B4>稀有星界赐福</color>"},
                                      {20, "<color=#00A2FF>普通星界赐福</color>"}}) {
        winFloor(wins - 1);
        // Time passes with the offer open, yet the log still shows the win: the next floor waits
        // for an answer.
        game.play(1);
        EXPECT_THAT(log(), HasSubstr("战斗获胜"));
        EXPECT_EQ(game.richText("BuffChoice.buffLvText"), title);
        // Confirmed without a choice, which takes the first blessing, as the tally below shows.
        game.call("BuffChoice.ok");
        rest();
    }
    EXPECT_EQ(game.rows("BuffChoice.offers").at(4).title, "冥想：恢复当前最大生命值30%");
    winFloor(10);
    EXPECT_FALSE(offering());
    EXPECT_EQ(summary(), "普通星界赐福：大地之血x2 嗜血x0 磐石x0 激进x0 冥想x0\n"
                         "高级星界赐福：大地之血x1 嗜血x0 磐石x0 激进x0 冥想x0\n"
                         "稀有星界赐福：大地之血x1 嗜血x0 磐石x0 激进x0 冥想x0\n");
}

TEST_F(DesireRun, ABoostTakesTheDaysAdCardBeforeAKeptOne) {
    held(Stock::adCards) = held(Stock::keptAdCards) = 1;
    enter();
    const Long defence = hero.Def;
    for (const Long kept : {1, 0}) {
        winFloor(9);
        take(3, 1);
        EXPECT_EQ(held(Stock::keptAdCards), kept);
        rest();
    }
    winFloor(9);
    take(3, 1);
    EXPECT_EQ(game.message(), "广告卡不足");
    EXPECT_TRUE(offering());
    // Two boosted gains of 450. The refused third adds nothing and leaves the offer open.
    EXPECT_EQ(hero.Def, defence + 900);
}

TEST(Blessings, StrengthenOrHealByTheirFactor) {
    Data::PlayerData hero;
    Blessing{1, 1}.bestow(hero, 1.5f);
    Blessing{2, 2}.bestow(hero, 1);
    Blessing{3, 4}.bestow(hero, 1.5f);
    EXPECT_THAT((std::vector<Long>{hero.maxHP, hero.HP, hero.Attack, hero.Def, hero.baoJiJiShu,
                                   hero.suDuJiShu, hero.shanBiJiShu}),
                ElementsAre(15'000, 15'000, 3500, 0, 1950, 1950, 1950));

    struct Heal {
        int level;
        float factor;
        Long maximum, before, after;
    };
    // Level 1 heals 30% of the maximum: 2000 + 3000 = 5000, while 8000 + 3000 stops at 10,000.
    // Level 2 heals half, and 6172.5 loses its fraction. A factor of 1.5 makes 30% into 45%.
    for (const Heal& heal : {Heal{1, 1, 10'000, 2000, 5000},
                             {1, 1, 10'000, 8000, 10'000},
                             {2, 1, 12'345, 0, 6172},
                             {1, 1.5f, 10'000, 0, 4500}}) {
        hero.maxHP = heal.maximum;
        hero.HP = heal.before;
        Blessing{heal.level, 5}.bestow(hero, heal.factor);
        EXPECT_EQ(hero.HP, heal.after);
    }
}

TEST_F(DesireRun, NothingStartsBeneathAnOfferAndLeavingWithdrawsIt) {
    held(Stock::adCards) = 1;
    enter();
    winFloor(9);
    for (const char* start : {"MoTaFight.fight", "MoTaFight1.fight", "MoTa.saoDangMoTa", "MoTa.saoDangMoTa1"})
        game.call(start, 1);
    EXPECT_EQ(record.passCardNumb + record.passCardNumb1, 9);

    mode.stopForce();
    EXPECT_FALSE(offering());
    // An answer that comes after the offer is withdrawn must neither revive the run nor spend the
    // card.
    take(2, 1);
    EXPECT_FALSE(mode.enabled());
    EXPECT_EQ(held(Stock::adCards), 1);
}

TEST_F(DesireRun, AFloorWonInTheStepOfALossIsPaidButOffersNothing) {
    enter();
    // Time is up and HP is gone, so the loss and the win fall in the same step.
    mode.duel().fightTime = 80;
    hero.HP = 0;
    winFloor(9);
    EXPECT_THAT(log(), HasSubstr("80s 战斗超过80s战斗失败\n80s 战斗失败\n80s 战斗获胜\n"));
    EXPECT_EQ(result(), "止步于10层 获得奖励:\n星石x100\n三种炼丹材料x5\n");
    EXPECT_FALSE(offering());
    // The restart reads the record back from the save, so the floor won beside the loss must be in
    // it.
    game.kill();
    game.launch();
    EXPECT_EQ(player().moTa.curMax, 9);
}

} // namespace
} // namespace morvane
