/*
 * Checks the order, timing, thresholds and amounts of passive and active spells. Levels are set on
 * the player before begin, because a duel takes its periods when it begins; character figures are
 * set after it, because begin resets them. An action is given enough seconds to pass a spell's
 * period, and the lines it wrote are then compared. The last test calls spellBoost directly to see
 * what worn weapons do to an amount.
 */
#include "arena.h"
#include "combat/duel/spell_amounts.h"

namespace morvane {
namespace {

class SpellsInADuel : public Arena {
protected:
    SpellsInADuel() {
        wear({"陨铁剑", "藤源甲"});
        // This text ends the lines of the active spells, as in \"(阶)\"; the passive ones do not
        // carry it.
        player().wenDaoData.ZhiJie = "阶";
    }

    Data::BeiDongShuFaLvData& passive = player().beiDongShuFaLv[0];
    Data::BeiDongShuFaLvData& active = player().beiDongShuFaLv[1];
};

TEST_F(SpellsInADuel, AllTenAreCastInOrderBeforeAHitThatMisses) {
    passive = active = {2, 2, 2, 2, 2};
    player().wenDaoData.shuFaJiaCheng = 0.5f;
    begin();
    // Low enough that the heal of 1800 earlier in the same action leaves 2800, and the resolve
    // spell after it still triggers.
    hero.HP = 1000;
    hero.suDuJiShu = 200;
    game.random.next = {0};
    EXPECT_THAT(
        act(10),
        ElementsAre("0s 触发时间魔术提升攻击力30点", "0s 释放时间回溯恢复生命值1800点,提升防御力180点(阶)",
                    "0s 触发适应之力提升攻击力250点",
                    "0s 释放速攻战术对敌方造成7290点伤害(怪物防御减免),并提升36点速度基数18点闪避基数(阶)",
                    "0s 触发坚决之心提升200点攻击力200点防御力",
                    "0s 释放耀斑爆破对敌方造成6720点伤害(怪物防御减免)(阶)",
                    "0s 释放暗隐冲决对怪物造成8620点斩击伤害(怪物防御减免),削去敌方75点防御力(阶)",
                    "0s 触发洪雷之息提升25%暴击伤害", "0s 释放天雷覆地对敌方造成6033点暴击伤害(阶)",
                    "0s 甲攻击乙Miss"));
    // The loss is just the sum of the four damaging spells, 28'663, so the missed hit added
    // nothing.
    EXPECT_EQ(duel.monsterData.HP, 1'000'000 - 7290 - 6720 - 8620 - 6033);
    EXPECT_EQ(
        plainText(duel.statistics.summary()),
        "时间回溯恢复生命值:1800点\n速攻战术造成伤害:7290\n耀斑爆破造成伤害:6720\n暗隐冲决造成伤害:8620\n"
        "天雷覆地造成伤害6033\n");
}

TEST_F(SpellsInADuel, ARepeatingSpellWaitsForMoreThanItsPeriodAndCarriesNothingOver) {
    struct Case {
        MaskedLong& level;
        float period;
        const char* name;
    };
    for (const Case& spell : {Case{passive.shiJianXi, 5, "时间魔术"}, Case{active.shiJianXi, 6, "时间回溯"},
                              Case{active.kongJianXi, 7, "速攻战术"}, Case{active.guangMingXi, 8, "耀斑爆破"},
                              Case{active.leiXi, 7, "天雷覆地"}}) {
        // Levels are not put back, so spells of earlier rounds go on being cast; each check
        // therefore looks for its own spell's name only.
        spell.level = 1;
        begin();
        EXPECT_THAT(act(spell.period), Not(Contains(HasSubstr(spell.name))));
        EXPECT_THAT(act(2), Contains(HasSubstr(spell.name)));
        // With a period of 5 s the waits are 5, then 7, then 5 again. Reaching the period is not
        // enough, and the cast at 7 drops the 2 s left over; if they were kept, this action would
        // cast at 7 as well.
        EXPECT_THAT(act(spell.period), Not(Contains(HasSubstr(spell.name))));
    }
}

TEST_F(SpellsInADuel, APeriodIsThatOfTheLevelWhenTheDuelBegan) {
    struct Case {
        MaskedLong& level;
        const char* name;
    };
    for (const Case& spell : {Case{passive.shiJianXi, "时间魔术"}, Case{active.shiJianXi, "时间回溯"},
                              Case{active.kongJianXi, "速攻战术"}, Case{active.guangMingXi, "耀斑爆破"},
                              Case{active.leiXi, "天雷覆地"}}) {
        spell.level = 1; // Periods of 5 to 8 s; at level 5 they are 1 to 4 s.
        begin();
        spell.level = 5;
        // 4.5 s lies below the shortest period of level 1 and above the longest of level 5, so one
        // wait tells the two levels apart for all five spells.
        EXPECT_THAT(act(4.5f), Not(Contains(HasSubstr(spell.name)))) << spell.name;
        begin();
        EXPECT_THAT(act(4.5f), Contains(HasSubstr(spell.name))) << spell.name;
        // Unlearns the spell again. The part after the loop relies on the passive time spell being
        // unlearned when its duel begins.
        spell.level = 0;
    }

    begin(); // Unlearned, the time spell has a period of 6 s, which learning it now does not shorten.
    passive.shiJianXi = 1;
    // 5.5 s would be enough for the 5 s of level 1, but not for the 6 s fixed at the start; the
    // next second brings the wait to 6.5 s.
    EXPECT_THAT(act(5.5f), Not(Contains(HasSubstr("时间魔术"))));
    EXPECT_THAT(act(1), Contains(HasSubstr("时间魔术")));
}

TEST_F(SpellsInADuel, HeldSpellsComeAndGoAtTheirThresholds) {
    passive = {.kongJianXi = 1, .guangMingXi = 1, .heiAnXi = 1};
    begin();
    EXPECT_EQ(act().at(0), "0s 触发隐忍之力提升100点攻击力100点防御力");
    hero.HP = 7000;
    EXPECT_EQ(act().at(0), "0s 隐忍之力失效降低100点攻击力100点防御力");
    // One point on either side of 3000 decides: 2999 triggers the resolve spell and 3000 ends it.
    // With both boosts the attack is 1000 + 200 + 150 = 1350, less the foe's defence of 200, which
    // gives 1150.
    hero.HP = 2999;
    hero.shanBiJiShu = 101;
    EXPECT_THAT(act(),
                ElementsAre("0s 触发适应之力提升攻击力200点", "0s 触发坚决之心提升150点攻击力150点防御力",
                            "0s 甲攻击乙,造成1150点伤害"));
    hero.HP = 3000;
    hero.shanBiJiShu = 100;
    EXPECT_THAT(act(), ElementsAre("0s 适应之力失效降低攻击力200点",
                                   "0s 坚决之心失效降低150点攻击力150点防御力", "0s 甲攻击乙,造成800点伤害"));
    EXPECT_EQ(hero.Def, 100);
}

TEST_F(SpellsInADuel, AHighDefenceAbsorbsDamageButNotTheCut) {
    active = {.guangMingXi = 1, .heiAnXi = 1};
    foe.Def = 1101; // The dark slash of 2200 is just short of twice this.
    begin();
    const std::vector<std::string> written = act(10);
    EXPECT_EQ(std::ranges::count(written, "0s怪物防御过高完全吸收术法伤害"), 2);
    EXPECT_EQ(duel.statistics[Statistic::guangMingXiLv2] + duel.statistics[Statistic::heiAnXiLv2], 0);
    // The cut is a fifth of the defence, 220 of 1101, and is made although the damage was
    // absorbed.
    EXPECT_EQ(duel.monsterData.Def, 881);

    // Twice 1100 is exactly the slash's 2200, so it is no longer absorbed and does 2200 - 1100 =
    // 1100. The defence counts as it was before the slash's own cut.
    foe.Def = 1100;
    begin();
    act();
    act();
    EXPECT_EQ(duel.statistics[Statistic::heiAnXiLv2], 1100);
}

TEST_F(SpellsInADuel, DaggersWeakenAndStavesStrengthen) {
    const auto amounts = [&](std::initializer_list<std::string_view> worn) {
        // Items must be worn before begin, which counts their traits for the duel.
        wear(worn);
        begin();
        const Long ordinary = spellBoost(duel, 1000);
        begin(std::make_unique<CrimsonRules>());
        return std::vector{ordinary, spellBoost(duel, 1000)};
    };
    player().chengHao = titleText(Title::crimsonDestroyer, 3); // It is no help here.
    EXPECT_THAT(amounts({}), ElementsAre(1000, 1000));
    EXPECT_THAT(amounts({"月影流觞之匕"}), ElementsAre(500, 500));
    // Daggers multiply, 1000 to 500 to 250, and the crimson rules leave 30% of that, 75. Two
    // staves add up instead, to 1200 and not 1210. In the last row 1.1 * 1.25 gives 1375, of which
    // 30% is 412.5, cut to 412.
    EXPECT_THAT(amounts({"月影流觞之匕", "怜悯之舞-神悦"}), ElementsAre(250, 75));
    EXPECT_THAT(amounts({"天锁流川杖", "天锁流川杖"}), ElementsAre(1200, 1200));
    EXPECT_THAT(amounts({"天锁流川杖", "辉映流光-黎明"}), ElementsAre(1375, 412));
}

} // namespace
} // namespace morvane
