/*
 * Sorts the boss's health into one of four bands in every step, and the band selects both the
 * phase and the stun factor. The hooks for hits, the extra blow and bleeding build on that state,
 * though what `BossRules` has accumulated, such as berserk, stays even if the band falls.
 */
#include "worldboss/shared_rules.h"

#include "combat/duel/duel.h"

#include <array>

namespace morvane {
namespace {

/// The least health of each band but the last.
constexpr std::array bandFloors{0.91f, 0.76f, 0.51f};
constexpr std::array stunByBand{1.0f, 0.5f, 0.25f, 0.125f};
constexpr std::array bleedPercentByBand{0.0005f, 0.001f, 0.002f, 0.004f};

} // namespace

SharedRules::SharedRules()
    : BossRules({.firstPhaseFactor = 0.6f, .lossScale = 1000, .attackRate = 0.1f, .defenceRate = 0.05f}) {}

std::size_t SharedRules::bandOf(const Data::MonsterData& boss) {
    // At 80 % health the first floor fails and the second holds, giving band 1 and so phase 2;
    // below 51 % all three fail, which gives band 3.
    std::size_t band = 0;
    while (band < bandFloors.size() && !hasAtLeast(boss, bandFloors.at(band))) ++band;
    return band;
}

void SharedRules::bossJieDuanPanDing(Duel& duel) {
    static constexpr std::array<Phase, 4> phases{{
        {.number = 1},
        {.number = 2, .defenceTimes = 3, .hardening = 1},
        {.number = 3, .defenceTimes = 5, .hardening = 2},
        {.number = 4, .attackTimes = 5, .defenceTimes = 5, .hardening = 2, .berserk = true},
    }};
    const std::size_t band = bandOf(duel.monsterData);
    holdPhase(duel.monsterData, phases.at(band));
    // Goes by the band and not by the roars counted, so a try that opens in phase 3 has 0.25 from
    // its first step.
    xuanYunDeBuff = stunByBand.at(band);
}

Data::DmgAndBaoJi SharedRules::rollOpponentHit(Duel& duel) {
    if (!kuangNuBaoZou) return BossRules::rollOpponentHit(duel);
    return duel.data.AttackDmgMonster(duel.monsterData, duel.playerData, duel.area, /*ok=*/true);
}

Long SharedRules::extraBlow(Duel& duel) {
    // Uses the attack that the phase has just written, so the claw grows with the boss.
    const Long claw = halfAttack(duel);
    duel.say(
        " <color=orange>{0}</color>释放穿心魔爪,额外造成<color=red><size=60>{1}</size></color>点真实伤害\n",
        duel.opponentName(), claw);
    return claw;
}

// The first band alone is tested in double precision, which leaves a sliver of health that is in no band.
std::optional<Long> SharedRules::bleedTick(const Duel& duel, int spears) const {
    const Data::MonsterData& boss = duel.monsterData;
    const bool inFirstBand = f64(boss.maxHP) * 0.91 <= f64(boss.HP);
    const std::size_t band = inFirstBand ? 0 : bandOf(boss);
    if (band == 0 && !inFirstBand) return std::nullopt;
    // In the first band, 1,000,000,000 health and two spears give about 10,000.
    return truncated(f32(boss.HP) * bleedPercentByBand.at(band) * f32(spears) * 0.01f);
}

} // namespace morvane
