/*
 * Checks a single action of either side: when it comes due, how a hit or miss is written, how
 * speed and suppression act, and what follows a landed hit. Scripted draws decide the outcome
 * where a test needs a miss or a critical hit. Figures of the character and the area are changed
 * after begin, since begin sets them itself.
 */
#include "arena.h"

namespace morvane {
namespace {

using Turns = Arena;

TEST_F(Turns, ASideActsWhenItsWaitAndSpeedAddReachTheThreshold) {
    begin(); // Equal speeds add 0.3.
    // 0.85 + 0.3 = 1.15 is too short; 0.06 s more makes 1.21 and the side acts. The wait then
    // starts anew, so 0.89 + 0.3 = 1.19 is again too short.
    EXPECT_THAT(act(0.85f), ElementsAre());
    EXPECT_THAT(act(0.06f), ElementsAre("0s 甲攻击乙,造成800点伤害", "0s 甲释放蛮狠斩击造成1500点伤害"));
    EXPECT_THAT(act(0.89f), ElementsAre());
    EXPECT_EQ(duel.monsterData.HP, 1'000'000 - 2300);
}

TEST_F(Turns, HitsAndMissesWriteTheirOwnColoursAndSizes) {
    begin();
    duel.fightTime = 7.9f;
    const auto firstLine = [&](std::deque<double> draws, bool own) {
        game.random.next = std::move(draws);
        own ? act() : suffer();
        // Reads the raw entry, because lines() would strip the tags that are compared here.
        return log.entries().at(0);
    };
    EXPECT_EQ(
        firstLine({0}, true),
        "7s <color=orange>\u2068甲\u2069</color>攻击<color=brown>乙</color><color=red><size=65>Miss</size></color>\n");
    // The first draw of 99 lands the hit and the 0 makes it critical, which doubles 1000 - 200 to
    // 1600.
    EXPECT_EQ(
        firstLine({99, 0}, true),
        "7s <color=brown>\u2068甲\u2069</color>攻击<color=orange>乙</color>,暴击造成<color=red><size=75>1600</size></color>"
        "点伤害\n");
    EXPECT_EQ(
        firstLine({99, 0}, false),
        "7s <color=orange>乙</color>攻击<color=brown>\u2068甲\u2069</color>,暴击造成<color=red><size=65>400</size></color>"
        "点伤害\n");
}

TEST_F(Turns, OnlyAMissLeavesTheSpeedAddsAlone) {
    begin();
    hero.suDuJiShu = 400;
    game.random.next = {0};
    act();
    EXPECT_EQ(duel.playerTimer.AttackTimingAdd, 0.3f);
    // A character without health writes nothing, but both speed adds are still worked out anew
    // from speeds of 400 and 100.
    hero.HP = 0;
    EXPECT_THAT(act(), ElementsAre());
    EXPECT_EQ(duel.playerTimer.AttackTimingAdd, 0.9f);
    EXPECT_EQ(duel.monsterTimer.AttackTimingAdd, 0.05f);
}

TEST_F(Turns, SuppressionCompoundsOverTheFourRollsOfAnAction) {
    foe.jingJie = 25;
    begin();
    // Comes after begin, which puts the area back to 31. Each roll leaves 85% with the fraction
    // dropped: 7225 becomes 6141.25 and so 6141.
    duel.area = 30;
    suffer();
    EXPECT_EQ(hero.maxHP, 5219); // 8500, 7225, 6141, 5219
    EXPECT_EQ(hero.HP, 4436);
}

TEST_F(Turns, TrueDamageAndBothPetsFollowALandedHit) {
    player().chongWu.yongYouBB = true;
    player().chongWuData.name = "兔";
    player().chongWuLan = {{.shuXingZengFu = 0.125f, .pinZhi = 4}};
    foe.yuanShenDmg = 9;
    foe.yuanShenDef = 40;
    begin();
    hero.yuanShenDmg = 50;
    hero.yuanShenDef = 9;
    EXPECT_THAT(act(),
                testing::IsSupersetOf({"0s 甲攻击乙,造成10点真实伤害", "0s 兔攻击乙,造成850点真实伤害"}));
    // True damage is attack less defence, here 9 - 9 = 0, and then no line is written. One point
    // less defence gives 1, so the character loses 200 + 200 + 1 in all.
    EXPECT_THAT(suffer(), ElementsAre("0s 乙攻击甲,造成200点伤害"));
    hero.yuanShenDef = 8;
    EXPECT_THAT(suffer(), Contains("0s 乙攻击甲,造成1点真实伤害"));
    EXPECT_EQ(hero.HP, 10'000 - 401);
}

TEST_F(Turns, TheWeaponTitleIsAFloatStepAndNoTitleIsNone) {
    begin();
    // Less 200 this is 100'000'001, which a float cannot hold, as floats there lie 8 apart. The
    // exact figure shows that no float step is taken without a title. With one, 999 * 1.2 = 1198.8
    // is cut to 1198.
    hero.Attack = 100'000'201;
    EXPECT_EQ(act().at(0), "0s 甲攻击乙,造成100000001点伤害");
    player().chengHao = titleText(Title::weaponExpert, 1);
    hero.Attack = 1199;
    EXPECT_EQ(act().at(0), "0s 甲攻击乙,造成1198点伤害");
}

TEST_F(Turns, WithoutJudgementsOnlyThePlainHitIsLeft) {
    wear({"月影流觞之匕", "幻影战袍", "暗剑-雷影"});
    player().chengHao = titleText(Title::weaponExpert, 3);
    player().beiDongShuFaLv[0] = player().beiDongShuFaLv[1] = {5, 5, 5, 5, 5};
    player().chongWuData.zhuanShuMoFa = 2;
    // Items, title, all spells and the barrier are set up beforehand, so any of them would show in
    // the lines if this option let it through.
    begin(std::make_unique<DuelRules>(DuelOptions{.judgements = false}));
    EXPECT_THAT(act(10), ElementsAre("0s 甲攻击乙,造成800点伤害"));
    EXPECT_THAT(suffer(), ElementsAre("0s 乙攻击甲,造成200点伤害"));
}

TEST_F(Turns, ATypedNameIsNeverMarkup) {
    player().name = "{0}<size=1>";
    begin();
    // The placeholder and the tag come out as typed characters, and the long name is shortened.
    EXPECT_THAT(act().at(0), HasSubstr("{0}<…攻击乙"));
}

} // namespace
} // namespace morvane
