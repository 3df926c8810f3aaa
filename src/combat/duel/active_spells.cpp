/*
 * Casts the five active spells on a `Duel`, changing its figures, statistics and log. Four of them
 * ask their cooldown first and return without effect while it runs; the dark one is held by a flag
 * instead. `advance()` feeds the cooldowns, and `fixPeriods()` must run at the start of a duel for
 * the periods to follow the spell levels. The damage goes through `strike()`, which decides
 * whether the opponent absorbs it.
 */
#include "combat/duel/active_spells.h"

#include "combat/duel/duel.h"
#include "combat/duel/spell_amounts.h"
#include "rules/elements.h"
#include "state/player_manager.h"

#include <utility>

namespace morvane {
namespace {

const MaskedString& rank() {
    return player().wenDaoData.ZhiJie;
}

// Negative when the defence exceeds the attack; `strike()` then absorbs a spell that is still
// below 0.
Long attackOverDefence(const Duel& duel) {
    return duel.playerData.Attack - duel.monsterData.Def;
}

/// Deals a spell's damage and returns it. Less than `least` is absorbed whole.
Long strike(Duel& duel, Statistic spell, Long damage, Long least = 0) {
    if (damage < least) {
        duel.say("<size=60>怪物防御过高完全吸收术法伤害</size>\n");
        return 0;
    }
    duel.hurtOpponent(damage, spell);
    return damage;
}

} // namespace

void ActiveSpells::advance(float seconds) {
    for (Cooldown* wait : {&shiJianXiShuFa2StartTime, &kongJianXiShuFa2StartTime, &guangMingXiShuFa2StartTime,
                           &leiXiShuFa2StartTime})
        wait->advance(seconds);
}

// At level 2 the time spell waits 7 - 2 = 5 seconds and the light spell 9 - 2 = 7.
void ActiveSpells::fixPeriods() {
    shiJianXiShuFa2EndTime = f32(7 - activeLevel(Element::time));
    kongJianXiShuFa2EndTime = f32(8 - activeLevel(Element::space));
    guangMingXiShuFa2EndTime = f32(9 - activeLevel(Element::light));
    leiXiShuFa2EndTime = f32(8 - activeLevel(Element::thunder));
}

void ActiveSpells::time(Duel& duel, Long level) {
    if (!shiJianXiShuFa2StartTime.fires(shiJianXiShuFa2EndTime)) return;
    const Long health = spellBoost(duel, percent(2 * level + 8, duel.playerData.maxHP));
    // Taken from the equipment's defence rather than the current one, so earlier casts do not
    // enlarge later ones. At level 2 both shares are 12 percent.
    const Long defence = spellBoost(duel, percent(2 * level + 8, duel.data.zhuangBeiDef()));
    duel.heal(health);
    duel.playerData.Def += defence;
    // Records the whole amount, even where `heal()` stops at the maximum.
    duel.statistics.add(Statistic::shiJianXiLv2, health);
    duel.say(" 释放<size=60>时间回溯</size>恢复生命值<size=60><color=#C4FF00>{0}</color></size>点,"
             "提升防御力<size=60><color=#00A2FF>{1}</color></size>点({2})\n",
             health, defence, rank());
}

void ActiveSpells::space(Duel& duel, Long level) {
    if (!kongJianXiShuFa2StartTime.fires(kongJianXiShuFa2EndTime)) return;
    // Truncated before it is tripled. At level 2 the factor is 1.5, so an excess of 1000 gives a
    // slash of 1500 and 4500 in all, dealt as one strike.
    const Long slash = scaled(attackOverDefence(duel), f32(level - 1) * 0.25f + 1.25f);
    // These are shares of the current bases, so each cast builds on the one before.
    const Long speed = spellBoost(duel, percent(2 * level + 8, duel.playerData.suDuJiShu));
    const Long dodge = spellBoost(duel, percent(2 * level + 8, duel.playerData.shanBiJiShu));
    duel.playerData.suDuJiShu += speed;
    duel.playerData.shanBiJiShu += dodge;
    const Long damage = strike(duel, Statistic::kongJianXiLv2, spellDamage(duel, 3 * slash));
    duel.say(
        " 释放<size=60><color=blue>速攻战术</color></size>对敌方造成<size=60><color=red>{0}</color></size>"
        "点伤害(怪物防御减免),并提升<size=60><color=#FF8B00>{1}</color></size>点速度基数"
        "<size=60><color=#FF8B00>{2}</color></size>点闪避基数({3})\n",
        damage, speed, dodge, rank());
}

void ActiveSpells::light(Duel& duel, Long level) {
    if (!guangMingXiShuFa2StartTime.fires(guangMingXiShuFa2EndTime)) return;
    // The factor grows by a half per level: 3 at level 1, 4 at level 3.
    const Long base = truncated((f64(level - 1) * 0.5 + 3) * f64(attackOverDefence(duel)));
    const Long damage = strike(duel, Statistic::guangMingXiLv2, spellDamage(duel, base));
    duel.say(
        " 释放<size=60><color=#FFF900>耀斑爆破</color></size>对敌方造成<size=60><color=red>{0}</color></size>"
        "点伤害(怪物防御减免)({1})\n",
        damage, rank());
}

void ActiveSpells::dark(Duel& duel, Long level) {
    // Sets the flag and tests its old value in one step, so a second call in the same duel does
    // nothing.
    if (std::exchange(heiAnXi2ChuFa, true)) return;
    const Long defence = duel.monsterData.Def;
    const Long slash = darkSpellAmount(duel, (level + 1) * duel.playerData.Attack) +
                       darkSpellAmount(duel, (level + 1) * duel.playerData.Def);
    // Worked out from the defence before the strike, and taken off below even if the strike is
    // absorbed.
    const Long cut = darkSpellAmount(duel, percent(5 * level + duel.rules->options.darkActiveCut, defence));
    // The defence counts twice: it is taken off, and what is left must still reach it.
    const Long damage = strike(duel, Statistic::heiAnXiLv2, slash - defence, defence);
    duel.cutOpponentDefence(cut);
    duel.say(
        " 释放<size=60><color=black>暗隐冲决</color></size>对怪物造成<size=60><color=red>{0}</color></size>"
        "点斩击伤害(怪物防御减免),削去敌方<size=60><color=#00A2FF>{1}</color></size>点防御力({2})\n",
        damage, cut, rank());
}

void ActiveSpells::thunder(Duel& duel, Long level) {
    if (!leiXiShuFa2StartTime.fires(leiXiShuFa2EndTime)) return;
    // A critical hit counts double plus the extra critical damage. With 0.5 extra, an excess of
    // 1000 gives 2500, and level 3 makes that 3750.
    const float criticalHit = (duel.playerData.eWaiBaoJiShangHai + 2) * f32(attackOverDefence(duel));
    const Long base = truncated((f64(level - 1) * 0.25 + 1) * f64(criticalHit));
    const Long damage = strike(duel, Statistic::leiXiLv2, spellDamage(duel, base));
    duel.say(
        " 释放<size=60><color=#D300FF>天雷覆地</color></size>对敌方造成<size=60><color=red>{0}</color></size>"
        "点暴击伤害({1})\n",
        damage, rank());
}

} // namespace morvane
