/*
 * Raises the character's figures in the duel for the special equipment worn.
 * `applyOpeningBoosts()` walks a table that ties a trait count to its function and log name, and
 * `applySetBoost()` handles the set. Both add to the current figures, so a repeated call would
 * stack.
 */
#include "combat/duel/opening_boosts.h"

#include "combat/duel/duel.h"

#include <algorithm>
#include <array>

namespace morvane {
namespace {

// Truncates once, after multiplying by the count: 105 at 0.3 for three items gives 94, where
// truncating per item would give 93.
Long perItem(Long amount, float rate, int items) {
    return truncated(f32(amount) * rate * f32(items));
}

void rareStaves(Duel& duel, int items) {
    duel.playerData.Def += duel.rules->rareBoost(perItem(duel.data.zhuangBeiDef(), 0.3f, items));
}

/// They act on spells alone.
void advancedStaves(Duel& /*duel*/, int /*items*/) {}

void advancedDaggers(Duel& duel, int items) {
    duel.playerData.Attack += perItem(duel.data.zhuangBeiAttack(), 0.2f, items);
    duel.playerData.eWaiBaoJiShangHai += f32(items) * 0.1f;
}

// Takes its share of the current attack, which already holds what the advanced daggers added. The
// critical base is multiplied by twice the count, so before corrosion one dagger doubles it and
// two make it fourfold.
void rareDaggers(Duel& duel, int items) {
    duel.playerData.Attack += duel.rules->rareBoost(perItem(duel.playerData.Attack, 0.2f, items));
    duel.playerData.eWaiBaoJiShangHai += duel.rules->rareBoostRate(f32(items) * 0.1f);
    duel.playerData.baoJiJiShu *= duel.rules->rareBoost(Long{2} * items); // Corrosion can make this 0.
}

void advancedRobes(Duel& duel, int items) {
    duel.playerData.baoJiJiShu += perItem(duel.data.zhuangBeiBaoJiJiShu(), 0.15f, items);
    duel.playerData.suDuJiShu += perItem(duel.data.zhuangBeiSuDuJiShu(), 0.15f, items);
    duel.playerData.shanBiJiShu += perItem(duel.data.zhuangBeiShanBiJiShu(), 0.15f, items);
}

void rareRobes(Duel& duel, int items) {
    // Builds on the speed that the advanced robes have raised, while the attack below comes from
    // the equipment's figure alone.
    duel.playerData.suDuJiShu += duel.rules->rareBoost(perItem(duel.playerData.suDuJiShu, 0.5f, items));
    duel.playerData.Attack += duel.rules->rareBoost(perItem(duel.data.zhuangBeiAttack(), 0.5f, items));
}

struct Boost {
    MaskedInt TraitCounts::*items;
    void (*apply)(Duel&, int items);
    std::string_view name;
};

/// Each builds on what those before it have raised.
constexpr std::array<Boost, 6> boosts{{
    {&TraitCounts::fenZhangCnt, rareStaves, "<size=60><color=#FFF900>逐日彩虹</color></size>"},
    {&TraitCounts::ziZhangCnt, advancedStaves, "<size=60>天锁流川杖</size>特性"},
    {&TraitCounts::ziBiCnt, advancedDaggers, "<size=60>月影流觞之匕</size>特性"},
    {&TraitCounts::fenBiCnt, rareDaggers, "<size=60><color=blue>无形利刃</color></size>"},
    {&TraitCounts::ziPaoCnt, advancedRobes, "<size=60>幻影战袍</size>特性"},
    {&TraitCounts::fenPaoCnt, rareRobes, "<size=60>潜力强化</size>"},
}};

} // namespace

void applyOpeningBoosts(Duel& duel, const TraitCounts& worn) {
    for (const Boost& boost : boosts) {
        if (worn.*boost.items < 1) continue;
        // Called once with the whole count, so several items of a kind share one line in the log.
        boost.apply(duel, worn.*boost.items);
        duel.say(" 已触发{0}\n", boost.name);
    }
}

// Either pair makes the hits fourfold, but only rare pairs raise anything.
void applySetBoost(Duel& duel, const TraitCounts& worn) {
    // Two rare daggers and one rare robe make one pair. Without a pair the amounts are 0, yet the
    // line is still written; whether a set is worn at all is for the caller to check.
    const int rarePairs = std::min<int>(worn.fenBiCnt, worn.fenPaoCnt);
    duel.say(" 触发套装效果<size=60><color=blue>弱点识破</color></size>\n");
    duel.playerData.eWaiBaoJiShangHai += duel.rules->setBoostRate(f32(rarePairs) * 0.1f);
    // One pair adds a fifth of the current speed base: 1000 gains 200 before the rules adjust it.
    duel.playerData.suDuJiShu += duel.rules->setBoost(scaled(duel.playerData.suDuJiShu * rarePairs, 0.2f));
}

} // namespace morvane
