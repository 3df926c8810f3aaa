/*
 * Runs a spell's base amount through a fixed chain: rank, bleed, daggers, staves, and last the
 * hardening of the rules. The three entry points share the equipment part and differ only in
 * whether the bleed and the stun take part. Fractions are cut along the way, so another order of
 * the steps could change the result.
 */
#include "combat/duel/spell_amounts.h"

#include "combat/duel/duel.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

Long afterDaggers(const Duel& duel, Long amount) {
    const TraitCounts& worn = duel.traits.worn();
    // A rare dagger takes precedence over an advanced one, and further daggers change nothing. An
    // amount of 400 becomes 100 before the rules' factor, or 200 with an advanced dagger alone.
    if (worn.fenBiCnt >= 1) return duel.rules->afterRareSpellFactor(scaled(amount, 0.25f));
    return worn.ziBiCnt >= 1 ? scaled(amount, 0.5f) : amount;
}

Long afterStaves(const Duel& duel, Long amount, float stun) {
    const auto boost = [&](int staves, float each) {
        // Three rare staves at 0.25 each and a stun of 1 turn 100 into 175.
        return truncated((f32(staves) * each + 1) * f32(amount) * stun);
    };
    const TraitCounts& worn = duel.traits.worn();
    // The stun enters only through boost, so it has no effect without a staff. With both kinds
    // worn, the rare step builds on the advanced result.
    if (worn.ziZhangCnt >= 1) amount = boost(worn.ziZhangCnt, 0.1f);
    if (worn.fenZhangCnt >= 1) amount = duel.rules->afterRareSpellFactor(boost(worn.fenZhangCnt, 0.25f));
    return amount;
}

Long afterEquipment(const Duel& duel, Long amount, float stun) {
    return duel.rules->hardenedSpell(afterStaves(duel, afterDaggers(duel, amount), stun));
}

} // namespace

float rankFactor() {
    return player().wenDaoData.shuFaJiaCheng + 1;
}

Long spellBoost(const Duel& duel, Long base) {
    return afterEquipment(duel, scaled(base, rankFactor()), duel.rules->staffStun());
}

Long spellDamage(const Duel& duel, Long base) {
    Long amount = scaled(base, rankFactor());
    if (duel.traits.bleeding()) amount = scaled(amount, duel.traits.bleedBonus() + 1);
    return afterEquipment(duel, amount, duel.rules->staffStun());
}

Long darkSpellAmount(const Duel& duel, Long base) {
    return afterEquipment(duel, scaled(base, rankFactor()), 1);
}

} // namespace morvane
