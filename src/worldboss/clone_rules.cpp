/*
 * In every step the stun factor is set from the roars raised so far, then a phase is chosen from
 * the boss's health and the phase it was in.
 */
#include "worldboss/clone_rules.h"

#include "combat/duel/duel.h"

#include <algorithm>
#include <array>

namespace morvane {
namespace {

constexpr std::array stunByRoarCount{1.0f, 0.7f, 0.4f};

} // namespace

CloneRules::CloneRules()
    : BossRules({.firstPhaseFactor = 0.4f, .lossScale = 100, .attackRate = 0.05f, .defenceRate = 0.03f}) {}

// The stun comes first, so it follows a roar one step late.
void CloneRules::bossJieDuanPanDing(Duel& duel) {
    // Phases stop at 3 here, so at most two roars are counted and the index stays within the
    // table.
    xuanYunDeBuff = stunByRoarCount.at(roars_.count());
    holdPhase(duel.monsterData, phaseOf(duel.monsterData));
}

const BossRules::Phase& CloneRules::phaseOf(const Data::MonsterData& boss) const {
    static constexpr Phase first{.number = 1};
    static constexpr Phase second{.number = 2, .defenceTimes = 3, .hardening = 1};
    static constexpr Phase third{.number = 3, .defenceTimes = 3, .hardening = 1, .berserk = true};
    // A boss that has healed back above 71 % gets the third phase, not the first.
    if (hasAtLeast(boss, 0.71f)) return phase() == 1 ? first : third;
    return hasAtLeast(boss, 0.31f) && phase() < 3 ? second : third;
}

Data::DmgAndBaoJi CloneRules::rollOpponentHit(Duel& duel) {
    const Data::DmgAndBaoJi roll = BossRules::rollOpponentHit(duel);
    Data::MonsterData& boss = duel.monsterData;
    // Without the cap, health above the maximum would make the lost share in `grow` negative.
    if (kuangNuBaoZou) boss.HP = std::min<Long>(boss.HP + halfAttack(duel), boss.maxHP);
    return roll;
}

} // namespace morvane
