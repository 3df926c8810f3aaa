/*
 * Keeps a copy of the boss as it was at the opening and derives its later figures from that copy.
 * On each refresh the derived class picks a phase and hands it to `holdPhase`, which rewrites
 * attack and defence and records roars, hardening and berserk; on each action the roars not yet
 * heard delay the active spells. The hit and spell hooks then read the hardening level and the
 * stun factor.
 */
#include "worldboss/boss_rules.h"

#include "combat/duel/duel.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr float roarSeconds = 4;
constexpr Long berserkBaseTimes = 10;

/// Here the light passive and the dark slash are weaker than their descriptions say.
constexpr DuelOptions siegeOptions{.lightPassiveThreshold = 0, .lightPassiveBonus = 0, .darkActiveCut = 0};

} // namespace

BossRules::BossRules(const Growth& growth) : DuelRules(siegeOptions), growth_(growth) {}

void BossRules::onOpening(Duel& duel) {
    monsterDataChuShi = duel.monsterData;
}

bool BossRules::hasAtLeast(const Data::MonsterData& boss, float shareOfHealth) {
    return f32(boss.maxHP) * shareOfHealth <= f32(boss.HP);
}

Long BossRules::halfAttack(const Duel& duel) {
    return scaled(duel.monsterData.Attack, 0.5f);
}

void BossRules::holdPhase(Data::MonsterData& boss, const Phase& phase) {
    phase_ = phase.number;
    if (phase_ == 1) {
        boss.Attack = scaled(monsterDataChuShi.Attack, growth_.firstPhaseFactor);
        boss.Def = scaled(monsterDataChuShi.Def, growth_.firstPhaseFactor);
        return;
    }
    // Phases 2 to 4 map to bits 0 to 2. Holding the same phase again sets the same bit, so the
    // count rises only when a phase is entered for the first time.
    roars_.set(static_cast<std::size_t>(phase_ - 2));
    // Hardening and berserk only ever rise, even if a later step holds a lower phase.
    fuZhiYingHua = std::max(fuZhiYingHua, phase.hardening);
    kuangNuBaoZou |= phase.berserk;
    grow(boss, phase);
}

void BossRules::grow(Data::MonsterData& boss, const Phase& phase) const {
    // At half health with a `lossScale` of 100, `lost` is 50; a rate of 0.05 then yields 3.5 times
    // the starting value, before the phase's own factor.
    const float lost = (1 - f32(boss.HP) / f32(boss.maxHP)) * growth_.lossScale;
    const auto grown = [&](Long start, float rate) {
        return truncated(f32(start) * rate * lost + f32(start));
    };
    boss.Attack = phase.attackTimes * grown(monsterDataChuShi.Attack, growth_.attackRate);
    boss.Def = phase.defenceTimes * grown(monsterDataChuShi.Def, growth_.defenceRate);
    if (!phase.berserk) return;
    boss.suDuJiShu = berserkBaseTimes * monsterDataChuShi.suDuJiShu;
    boss.baoJiJiShu = berserkBaseTimes * monsterDataChuShi.baoJiJiShu;
}

void BossRules::yunXuanNuHou(Duel& duel) {
    for (; roarsHeard_ < roars_.count(); ++roarsHeard_) duel.spells.delayActives(roarSeconds);
}

Long BossRules::hardenedHit(Long damage) const {
    // Level 2 passes through both cuts: a hit of 1000 becomes about 800, then about 400.
    if (fuZhiYingHua >= 1) damage = scaled(damage, 0.8f);
    return fuZhiYingHua == 2 ? scaled(damage, 0.5f) : damage;
}

Long BossRules::hardenedSpell(Long amount) const {
    if (fuZhiYingHua == 0) return amount;
    return scaled(amount, fuZhiYingHua == 2 ? 0.25f : 0.5f);
}

// Unlike anywhere else, it ignores the defence and does not cut it.
void BossRules::swordStrike(Duel& duel, int swords) const {
    const Long damage = scaled(duel.playerData.Attack * swords, xuanYunDeBuff);
    duel.hurtOpponent(damage, Statistic::fenJian);
    duel.say(
        " 触发<size=60><color=#D300FF>黑雷涌动</color></size>额外造成<size=60><color=red>{0}</color></size>"
        "点雷属性伤害\n",
        damage);
}

} // namespace morvane
