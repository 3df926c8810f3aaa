/*
 * Checks how the rules of the two world bosses change a duel, without a screen or a backend.
 * face() sets up both fighters and installs the rules, judge() sets the boss's health and
 * refreshes the phase, and heroActs() or bossActs() plays one action. Results are read from the
 * fighters, the statistics and the log. Equipment has to be worn before face(), since the traits
 * are counted there.
 */
#include "combat/duel/duel.h"
#include "combat/duel/spell_amounts.h"
#include "combat/duel/turns.h"
#include "state/player_manager.h"
#include "support/test_game.h"
#include "support/veteran.h"
#include "worldboss/clone_rules.h"
#include "worldboss/shared_rules.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

using testing::HasSubstr;

constexpr Long billion = 1'000'000'000;

/// A duel that is stepped by hand, in which nobody dodges or hits critically.
class BossDuel : public testing::Test {
protected:
    BossDuel() {
        game.random.luck = ScriptedRandom::Luck::highest;
        player().zhuangBeiLan.clear();
    }

    template <class Rules>
    void face(Long health, Long maximum = billion) {
        duel.restartClocks();
        duel.initJiShi();
        duel.area = 31;
        hero = {};
        hero.HP = hero.maxHP = billion;
        hero.Attack = 10'000'000;
        duel.traits.getTeXinZhuangBeiCnt();
        Data::MonsterData start;
        start.name = "伯爵";
        start.maxHP = maximum;
        start.Attack = 300'000;
        start.Def = 100'000;
        start.suDuJiShu = start.baoJiJiShu = start.shanBiJiShu = 7;
        duel.face(start, std::make_unique<Rules>());
        judge(health);
    }
    void judge(Long health) {
        boss.HP = health;
        duel.rules->onRefresh(duel);
    }
    void wear(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) player().zhuangBeiLan.push_back(bestPiece(name));
    }
    // The logic must report that it acted. With too few seconds the check would fail here and not
    // at some later number.
    void heroActs(float seconds = 1.2f) { ASSERT_TRUE(playerFightLogic(duel, seconds)); }
    void bossActs() { ASSERT_TRUE(monsterFightLogic(duel, 1.2f)); }

    /// Attack, defence, speed base, stun factor, and what is left of a hit and of a spell of 1000.
    std::string state() const {
        const DuelRules& rules = *duel.rules;
        return formatted("{0} {1} {2} {3} {4} {5}", boss.Attack, boss.Def, boss.suDuJiShu, rules.staffStun(),
                         rules.hardenedHit(1000), rules.hardenedSpell(1000));
    }

    TestGame game;
    TextLog log;
    Duel duel{game.random, log};
    Data::PlayerData& hero = duel.playerData;
    Data::MonsterData& boss = duel.monsterData;
};

TEST_F(BossDuel, TheCloneOnlyAdvancesAndItsStunLagsAStep) {
    face<CloneRules>(709'999'990); // As a float this is 71 %.
    // The start values are 300,000 attack and 100,000 defence, so the first phase multiplies both
    // by 0.4 and the one at half health by 3.5 and 7.5.
    EXPECT_EQ(state(), "120000 40000 7 1 1000 1000");
    judge(billion / 2);
    EXPECT_EQ(state(), "1050000 750000 7 1 800 500");
    // The same health is judged twice because the stun factor follows one refresh late: still 1
    // after the first, 0.7 after the second.
    judge(billion / 2);
    EXPECT_EQ(state(), "1050000 750000 7 0.7 800 500");
    judge(0);
    EXPECT_EQ(state(), "1800000 1200000 70 0.7 800 500");
    // Full health does not bring the first figures back. The speed base stays at 70 and the stun
    // factor moves on to 0.4.
    judge(billion);
    EXPECT_EQ(state(), "300000 300000 70 0.4 800 500");

    face<CloneRules>(billion / 4);
    judge(billion / 2);
    EXPECT_EQ(state(), "1050000 750000 70 0.7 800 500");
}

TEST_F(BossDuel, TheSharedBossStartsInThePhaseOfItsHealth) {
    // A maximum of 1024 makes the shares exact: 896 is 87.5 %, 768 is 75 % and 512 is half. The
    // shared boss has its stun factor after a single refresh, and it halves from phase to phase:
    // 1, 0.5, 0.25, 0.125.
    const std::pair<Long, std::string_view> cases[] = {
        {1024, "180000 60000 7 1 1000 1000"},
        {896, "4050000 2175000 7 0.5 800 500"},
        {768, "7800000 6750000 7 0.25 400 250"},
        {512, "76500000 13000000 70 0.125 400 250"},
    };
    for (const auto& [health, expected] : cases) {
        face<SharedRules>(health, 1024);
        EXPECT_EQ(state(), expected);
    }
}

TEST_F(BossDuel, EachRoarPutsOffTheActiveSpellsOnce) {
    player().beiDongShuFaLv[1].shiJianXi = 5; // Every two seconds.
    face<CloneRules>(billion / 2);
    // The second refresh, at a quarter, comes before the hero has acted. Five actions of two
    // seconds then pass without the spell, and the next one brings it.
    judge(billion / 4);
    for (int action = 0; action < 5; ++action) heroActs(2);
    EXPECT_EQ(duel.statistics[Statistic::shiJianXiLv2], 0);
    heroActs();
    EXPECT_GT(duel.statistics[Statistic::shiJianXiLv2], 0);
}

TEST_F(BossDuel, TheStunReachesTheSetAndTheRepeatingTraits) {
    wear({"暗剑-雷影", "暗剑-雷影", "天霜月寒-孤影", "月影流觞之匕", "幻影战袍"});
    // The same 87.5 % as above, but with enough health for the boss to outlast the blows.
    face<SharedRules>(896 * billion, 1024 * billion);
    heroActs();
    const Long attack = hero.Attack;
    EXPECT_EQ(boss.Def, 2'175'000);
    // Two hits, each after defence, are cut to 0.8 by this phase. The last figure, 217,500, is a
    // tenth of the defence of 2,175,000.
    EXPECT_EQ(duel.statistics[Statistic::puTongGongJi], scaled(2 * (attack - boss.Def), 0.8f));
    EXPECT_EQ(duel.statistics[Statistic::manHenZhanJi], scaled(attack, 0.75f));
    EXPECT_EQ(duel.statistics[Statistic::fenJian], attack);
    EXPECT_EQ(duel.statistics[Statistic::fenGong], 217'500);
}

TEST_F(BossDuel, TheStunReachesSpellsOnlyThroughStaves) {
    face<SharedRules>(896, 1024);
    // Without staves 500 is the phase's spell hardening alone; the stun factor of 0.5 would have
    // made it 250. The boss is faced again below so that the new staves count.
    EXPECT_EQ(spellBoost(duel, 1000), 500);
    wear({"天锁流川杖", "天锁流川杖", "辉映流光-黎明"});
    face<SharedRules>(896, 1024);
    EXPECT_EQ(spellBoost(duel, 1000), 187);
    EXPECT_EQ(darkSpellAmount(duel, 1000), 750);
}

TEST_F(BossDuel, TheLightPassiveAndTheDarkCutAreWeaker) {
    player().beiDongShuFaLv[0].guangMingXi = player().beiDongShuFaLv[1].heiAnXi = 2;
    face<CloneRules>(billion);
    // A ninth is 11.1 % of full health and does not wake the resolve, while an eleventh, 9.1 %,
    // does.
    hero.HP = billion / 9;
    heroActs();
    // The light passive takes a tenth of 40,000. The next refresh works the defence out anew, so
    // the cut does not last.
    EXPECT_EQ(boss.Def, 36'000);
    EXPECT_THAT(log.entries(), testing::Not(testing::Contains(HasSubstr("坚决之心"))));
    judge(boss.HP);
    EXPECT_EQ(boss.Def, 40'000);
    hero.HP = billion / 11;
    heroActs();
    EXPECT_THAT(log.entries(), testing::Contains(HasSubstr("坚决之心")));
}

TEST_F(BossDuel, TheBossesBleedDifferently) {
    face<CloneRules>(billion);
    EXPECT_EQ(duel.rules->bleedTick(duel, 1), 50'000'000);
    // With three stacks a tick is 3 / 200,000 of the health at 95 %, and the rate doubles from row
    // to row: 3 * 800,000,000 / 100,000 = 24,000. Just below 91 % there is no tick at all, which
    // differs from a tick of 0.
    const std::pair<Long, std::optional<Long>> cases[] = {
        {950'000'100, 14'250}, {909'999'999, std::nullopt}, {800'000'100, 24'000},
        {600'000'100, 36'000}, {400'000'100, 48'000},
    };
    for (const auto& [health, tick] : cases) {
        face<SharedRules>(health);
        EXPECT_EQ(duel.rules->bleedTick(duel, 3), tick) << health;
    }
}

TEST_F(BossDuel, InBerserkTheCloneStealsLifeAndTheSharedBossIgnoresDefence) {
    face<CloneRules>(billion / 4);
    hero.Def = billion;
    bossActs();
    // Defence far above the attack still lets 1 damage through, and the clone's healing does not
    // shrink with it.
    EXPECT_EQ(hero.HP, billion - 1);
    EXPECT_EQ(boss.HP, billion / 4 + 712'500);

    face<SharedRules>(512, 1024);
    hero.Def = billion;
    bossActs();
    // The blow of 76,500,000 lands in full and half of it follows, in spite of a billion defence.
    EXPECT_EQ(hero.HP, billion - 76'500'000 - 38'250'000);
    EXPECT_EQ(boss.HP, 512);
}

TEST_F(BossDuel, TheBarrierCancelsTheClawAndThenThrowsItBack) {
    player().chongWuData.zhuanShuMoFa = 2;
    face<SharedRules>(billion);
    // The first action costs the hero nothing. In the second the blow of 180,000 lands, and the
    // boss takes it back less its defence of 60,000, plus the claw's 90,000. By the third the
    // barrier is spent, so blow and claw both hit the hero.
    bossActs();
    EXPECT_EQ(hero.HP, billion);
    duel.fightTime = 1;
    bossActs();
    EXPECT_EQ(hero.HP, billion - 180'000);
    EXPECT_EQ(boss.HP, billion - (180'000 - 60'000 + 90'000));
    bossActs();
    EXPECT_EQ(hero.HP, billion - 2 * 180'000 - 90'000);
}

} // namespace
} // namespace morvane
