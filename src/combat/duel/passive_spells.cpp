/*
 * Raises the character's attack, defence and critical damage during a fight by writing straight
 * into duel.playerData. The space, light and dark spells each keep a flag: when their condition
 * turns, the amount is added or subtracted once, and calls in between change nothing. The time
 * spell repeats on a cooldown and its raises pile up, while the thunder spell acts a single time.
 * The period stays at its default of 6 until fixPeriods runs, so that call belongs before the
 * first cast.
 */
#include "combat/duel/passive_spells.h"

#include "combat/duel/duel.h"
#include "combat/duel/spell_amounts.h"
#include "rules/elements.h"

#include <utility>

namespace morvane {
namespace {

/// Brings a held spell into force or lets it lapse, and says whether it did either.
bool switches(bool& held, bool condition) {
    // The exchange stores the new state and returns the old one, so the flag is already up to date
    // when light and dark pass it on as `held`.
    return std::exchange(held, condition) != condition;
}

/// A lapsing spell takes back a freshly computed amount, not the one that it gave.
void switchStance(Duel& duel, std::string_view spell, bool held, Long percentOfEquipment) {
    // Both shares come from duel.data and not from the playerData they change, so one raise does
    // not feed the next.
    const Long attack = percent(percentOfEquipment, duel.data.zhuangBeiAttack());
    const Long defence = percent(percentOfEquipment, duel.data.zhuangBeiDef());
    duel.playerData.Attack += held ? attack : -attack;
    duel.playerData.Def += held ? defence : -defence;
    duel.say(" {0}<size=60>{1}</size>{2}<size=60><color=red>{3}</color></size>点攻击力"
             "<size=60><color=#00A2FF>{4}</color></size>点防御力\n",
             held ? "触发" : "", spell, held ? "提升" : "失效降低", attack, defence);
}

} // namespace

void PassiveSpells::fixPeriods() {
    // Level 2 gives a period of 4 seconds, level 0 the full 6.
    shiJianXiShuFa1EndTime = f32(6 - passiveLevel(Element::time));
}

void PassiveSpells::time(Duel& duel, Long /*level*/) {
    if (!shiJianXiShuFa1StartTime.fires(shiJianXiShuFa1EndTime)) return;
    const Long attack = percent(3, duel.data.zhuangBeiAttack());
    duel.playerData.Attack += attack;
    duel.say(" 触发<size=60>时间魔术</size>提升攻击力<size=60><color=red>{0}</color></size>点\n", attack);
}

void PassiveSpells::space(Duel& duel, Long level) {
    // Being ahead in one of the two figures is enough, and a tie in both counts as behind.
    const bool ahead = duel.playerData.shanBiJiShu > duel.monsterData.shanBiJiShu ||
                       duel.playerData.suDuJiShu > duel.monsterData.suDuJiShu;
    if (!switches(kongJianXi1ChuFa, ahead)) return;
    const Long attack = percent(5 * level + 15, duel.data.zhuangBeiAttack());
    duel.playerData.Attack += ahead ? attack : -attack;
    duel.say(
        " {0}<size=60><color=blue>适应之力</color></size>{1}攻击力<size=60><color=red>{2}</color></size>点\n",
        ahead ? "触发" : "", ahead ? "提升" : "失效降低", attack);
}

void PassiveSpells::light(Duel& duel, Long level) {
    const DuelOptions& options = duel.rules->options;
    // The bound moves with maxHP, so a raise of maximum health can switch the spell as well as a
    // loss of health.
    const Long threshold = percent(5 * level + options.lightPassiveThreshold, duel.playerData.maxHP);
    if (switches(guangMingXi1ChuFa, duel.playerData.HP < threshold))
        switchStance(duel, "<color=#FFF900>坚决之心</color>", guangMingXi1ChuFa,
                     5 * level + options.lightPassiveBonus);
}

void PassiveSpells::dark(Duel& duel, Long level) {
    // A higher level lowers the bound: at level 3 the spell holds above 60 percent of maximum
    // health and gives 20 percent of the equipment's figures.
    const Long threshold = percent(75 - 5 * level, duel.playerData.maxHP);
    if (switches(heiAnXi1ChuFa, duel.playerData.HP > threshold))
        switchStance(duel, "<color=black>隐忍之力</color>", heiAnXi1ChuFa, 5 * level + 5);
}

void PassiveSpells::thunder(Duel& duel, Long level) {
    // The flag is set by the very call that casts, so every later one returns here.
    if (std::exchange(leiXi1ChuFa, true)) return;
    const Long gain = 5 * level + 15;
    // Level 1 gives a gain of 20, which adds 0.2 to the factor.
    duel.playerData.eWaiBaoJiShangHai += f32(gain) * 0.01f;
    duel.playerData.eWaiBaoJiShangHai *= rankFactor(); // All of it, not only the gain.
    duel.say(
        " 触发<size=60><color=#D300FF>洪雷之息</color></size>提升<size=60><color=red>{0}%</color></size>暴击伤害\n",
        gain);
}

} // namespace morvane
