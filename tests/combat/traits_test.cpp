/*
 * Checks what worn items do in a duel: opening boosts, effects that follow a landed hit, bleeding,
 * and the weakening under the crimson rules. Every figure of a worn item is 1000, so the boosts
 * can be worked out from the number of items. Items and title are put on before begin, which
 * counts the traits.
 */
#include "arena.h"
#include "combat/duel/spell_amounts.h"

namespace morvane {
namespace {

using TraitsInADuel = Arena;

TEST_F(TraitsInADuel, OnlyRareItemsAreCappedAtThree) {
    wear({"天锁流川杖", "天锁流川杖", "天锁流川杖", "天锁流川杖", "暗剑-雷影", "暗剑-雷影", "暗剑-雷影",
          "暗剑-雷影"});
    const TraitCounts counts = TraitCounts::ofWornItems();
    EXPECT_EQ(counts.ziZhangCnt, 4);
    EXPECT_EQ(counts.fenJianCnt, 3);
}

TEST_F(TraitsInADuel, OpeningBoostsBuildOnEachOtherOnceEvenOnAMiss) {
    // Sums: attack 4000, defence 2000, critical 5000, speed 4000, dodge 5000.
    wear({"苍穹碧落-蝉鸣", "幻影战袍", "怜悯之舞-神悦", "月影流觞之匕", "天锁流川杖", "辉映流光-黎明"});
    begin();
    // The first action misses, which shows that the opening boosts do not depend on a hit. The
    // second writes none of their lines again.
    game.random.next = {0};
    EXPECT_THAT(act(), ElementsAre("0s 已触发逐日彩虹", "0s 已触发天锁流川杖特性",
                                   "0s 已触发月影流觞之匕特性", "0s 已触发无形利刃", "0s 已触发幻影战袍特性",
                                   "0s 已触发潜力强化", "0s 触发套装效果弱点识破", "0s 甲攻击乙Miss"));
    // The attack is now 4160. The hit is (4160 - 200) * 4 = 15840, and the slash is 1.5 * 4160 =
    // 6240.
    EXPECT_THAT(act(), ElementsAre("0s 甲攻击乙,造成15840点伤害", "0s 甲释放蛮狠斩击造成6240点伤害"));
    EXPECT_EQ(hero.Attack, 1000 + 800 + 360 + 2000);
    EXPECT_EQ(hero.Def, 100 + 600);
    EXPECT_EQ(hero.baoJiJiShu, 100 * 2 + 750);
    EXPECT_EQ(hero.suDuJiShu, 100 + 600 + 350 + 210);
    EXPECT_EQ(hero.shanBiJiShu, 100 + 750);
    EXPECT_FLOAT_EQ(hero.eWaiBaoJiShangHai, 0.3f);
}

TEST_F(TraitsInADuel, ASetNeedsOneQuality) {
    wear({"月影流觞之匕", "苍穹碧落-蝉鸣"});
    EXPECT_FALSE(TraitCounts::ofWornItems().completeSet());
}

TEST_F(TraitsInADuel, RareWeaponsAndArmourFollowEveryLandedHit) {
    wear({"暗剑-雷影", "暗剑-雷影", "天霜月寒-孤影", "深渊之鳞-逆羽"});
    begin();
    // Leaves room for only 300 of the 500 health absorbed, so the heal has to stop at the maximum.
    hero.HP = 9700;
    EXPECT_THAT(act(), ElementsAre("0s 甲攻击乙,造成800点伤害", "0s 甲释放蛮狠斩击造成1500点伤害",
                                   "0s 触发黑雷涌动额外造成320点雷属性暴击伤害并削弱敌方40点防御力",
                                   "0s 触发空间撕裂对敌方造成32点伤害,并提升自身300点速度基数10点暴击基数",
                                   "0s 触发深渊凝视吸取500点生命"));
    EXPECT_EQ(hero.HP, 10'000);

    // Far above the attack of 1000, so the hit falls to 1 and the lightning to 0. The cut is still
    // a fifth: 40 of 200 before, 1000 of 5000 now.
    duel.monsterData.Def = 5000;
    duel.monsterData.HP = 3 * 10'000 + 1 + 800; // Three times the character's, after the hit and the bow.
    EXPECT_THAT(act(),
                ElementsAre("0s 甲攻击乙,造成1点伤害", HasSubstr("额外造成0点雷属性暴击伤害并削弱敌方1000点"),
                            HasSubstr("空间撕裂对敌方造成800点")));
}

TEST_F(TraitsInADuel, ABleedTicksAfterMoreThanASecondAndFeedsDamageSpells) {
    wear({"碧水澜潮-海神", "碧水澜潮-海神"});
    begin();
    EXPECT_THAT(act(), Contains("0s 触发波澜世界敌方叠加流血deBuff"));
    EXPECT_THAT(act(1), ElementsAre("0s 甲攻击乙,造成800点伤害"));
    EXPECT_EQ(spellDamage(duel, 1000), 1000);
    // The wait is now 2 s; exactly 1 s was not enough. The tick is a tenth of what the foe has
    // left: 1'000'000 - 800 - 1500 - 800 = 996'900.
    EXPECT_EQ(act(1).at(0), "0s 触发波澜世界造成99690点流血伤害");
    EXPECT_EQ(spellDamage(duel, 1000), 1200);
    EXPECT_EQ(spellBoost(duel, 1000), 1000);
}

TEST_F(TraitsInADuel, CorrosionWeakensRareItemsAndTheSetUntilTheTitleRelievesIt) {
    wear({"怜悯之舞-神悦", "苍穹碧落-蝉鸣"});
    begin(std::make_unique<CrimsonRules>());
    // The attack of 1210 gives (1210 - 200) * 2 = 2020 and a slash of 1.5 * 1210 = 1815.
    EXPECT_THAT(act(),
                testing::IsSupersetOf({"0s 甲攻击乙,造成2020点伤害", "0s 甲释放蛮狠斩击造成1815点伤害"}));
    EXPECT_EQ(hero.Attack, 1000 + 60 + 150);
    EXPECT_EQ(hero.suDuJiShu, 100 + 15 + 11);
    EXPECT_EQ(hero.baoJiJiShu, 0);

    player().chengHao = titleText(Title::crimsonDestroyer, 3);
    begin(std::make_unique<CrimsonRules>());
    // With the title both attack boosts are 2.4 times as large, 60 to 144 and 150 to 360. The hit
    // is (1504 - 200) * 3.2 = 4172.8, cut to 4172.
    EXPECT_THAT(act(), Contains("0s 甲攻击乙,造成4172点伤害"));
    EXPECT_EQ(hero.Attack, 1000 + 144 + 360);
    EXPECT_EQ(hero.baoJiJiShu, 100);
}

} // namespace
} // namespace morvane
