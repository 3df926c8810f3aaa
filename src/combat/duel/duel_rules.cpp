/*
 * Gives the ordinary duel's opponent roll, bleed and sword strike. The last two pass their amounts
 * through `rareEffect()`, so rules that override it weaken them without replacing them.
 */
#include "combat/duel/duel_rules.h"

#include "combat/duel/duel.h"

#include <algorithm>

namespace morvane {

Data::DmgAndBaoJi DuelRules::rollOpponentHit(Duel& duel) {
    return duel.data.AttackDmgMonster(duel.monsterData, duel.playerData, duel.area);
}

std::optional<Long> DuelRules::bleedTick(const Duel& duel, int spears) const {
    // Five percent of the health left per spear: 1000 health and two spears give 100.
    return rareEffect(f32(duel.monsterData.HP * spears * 5) * 0.01f);
}

void DuelRules::swordStrike(Duel& duel, int swords) const {
    const Long defence = duel.monsterData.Def;
    const float criticalHit = (duel.playerData.eWaiBaoJiShangHai + 2) * f32(duel.playerData.Attack - defence);
    // An attack below the defence would give a negative amount, which would heal the opponent.
    const Long damage = std::max<Long>(rareEffect(criticalHit * 0.1f * f32(swords)), 0);
    const Long cut = rareEffect(f32(defence) * 0.1f * f32(swords));
    duel.hurtOpponent(damage, Statistic::fenJian);
    duel.cutOpponentDefence(cut);
    duel.say(
        " 触发<size=60><color=#D300FF>黑雷涌动</color></size>额外造成<size=60><color=red>{0}</color></size>"
        "点雷属性暴击伤害并削弱敌方<size=60><color=#00A2FF>{1}</color></size>点防御力\n",
        damage, cut);
}

} // namespace morvane
