/*
 * Fires the effects of worn items at two moments of the character's action. Before the hit, a
 * running bleed may tick and the opening boosts come once; after a landed hit come the opening
 * strike, again once, and then the sword, spear, bow and armour traits. The counts in worn_ say
 * what can fire and fired_ remembers what has, so a reset between duels clears only the latter.
 */
#include "combat/duel/traits.h"

#include "combat/duel/duel.h"
#include "combat/duel/opening_boosts.h"

#include <utility>

namespace morvane {
namespace {

constexpr float fenQiangEndTime = 1; ///< Seconds between two ticks of the bleed.

Long perItem(const Duel& duel, Long amount, float rate, int items) {
    // An attack of 300 at a rate of 0.5 with two items gives 300 before the rules have their say.
    return duel.rules->rareEffect(f32(amount) * rate * f32(items));
}

void openingStrike(Duel& duel) {
    const Long damage = duel.rules->openingStrike(f32(duel.playerData.Attack) * 1.5f);
    duel.hurtOpponent(damage, Statistic::manHenZhanJi);
    duel.say(
        " {0}释放<size=60><color=#B7B7B7>蛮狠斩击</color></size>造成<size=60><color=red>{1}</color></size>点伤害\n",
        duel.playerName(), damage);
}

void tearSpace(Duel& duel, int bows) {
    const Long damage = perItem(duel, duel.monsterData.Def, 0.2f, bows);
    // The critical share is of the current figure, so it compounds from hit to hit, while the
    // speed share is of the equipment's figure and does not.
    const Long critical = perItem(duel, duel.playerData.baoJiJiShu, 0.1f, bows);
    const Long speed = perItem(duel, duel.data.zhuangBeiSuDuJiShu(), 0.1f, bows);
    duel.playerData.baoJiJiShu += critical;
    duel.playerData.suDuJiShu += speed;
    duel.hurtOpponent(damage, Statistic::fenGong);
    duel.say(" 触发<size=60>空间撕裂</size>对敌方造成<size=60><color=red>{0}</color></size>点伤害,"
             "并提升自身<size=60><color=#FF8B00>{1}</color></size>点速度基数"
             "<size=60><color=#FF8B00>{2}</color></size>点暴击基数\n",
             damage, speed, critical);
}

void drainLife(Duel& duel, int armours) {
    // The opponent must have more than three times the character's health: against 100, a health
    // of 300 gives nothing and 301 does. The damage dealt earlier in this action already counts.
    if (duel.monsterData.HP <= 3 * duel.playerData.HP) return;
    const Long health = perItem(duel, duel.playerData.Attack, 0.5f, armours);
    duel.heal(health);
    duel.say(
        " 触发<size=60><color=black>深渊凝视</color></size>吸取<size=60><color=#C4FF00>{0}</color></size>点生命\n",
        health);
}

} // namespace

void Traits::zhuangBeiTeXingPanDing(Duel& duel, Moment moment) {
    if (moment == Moment::beforeHit) return beforeHit(duel);
    afterLandedHit(duel);
}

void Traits::zhuangBeiTaoZhuangPanDing(Duel& duel) {
    // With the flag set the boost is not applied again, so it cannot stack within a duel.
    if (!worn_.completeSet() || setInForce()) return;
    fired_.xingCiGuiDaoWeiYiBeiDongChuFa = true;
    applySetBoost(duel, worn_);
}

void Traits::beforeHit(Duel& duel) {
    // The tick belongs to the character's actions, not to the clock alone: a long wait between two
    // actions still brings one tick.
    if (fired_.fenQiangliuXue && fired_.fenQiangStartTime.elapsed(fenQiangEndTime)) tickBleed(duel);
    if (!std::exchange(fired_.openingBoosts, true)) applyOpeningBoosts(duel, worn_);
}

void Traits::afterLandedHit(Duel& duel) {
    if (!std::exchange(fired_.chuShiJiNeng, true)) openingStrike(duel);
    if (worn_.fenJianCnt >= 1) duel.rules->swordStrike(duel, worn_.fenJianCnt);
    // The flag keeps later hits from restarting the timer, which would push the next tick back.
    if (worn_.fenQiangCnt >= 1 && !fired_.fenQiangliuXue) startBleed(duel);
    if (worn_.fenGongCnt >= 1) tearSpace(duel, worn_.fenGongCnt);
    if (worn_.fenJiaCnt >= 1) drainLife(duel, worn_.fenJiaCnt);
}

void Traits::startBleed(Duel& duel) {
    fired_.fenQiangliuXue = true;
    // The timer also advances while nothing bleeds. Without the restart, that time would count
    // towards the first tick.
    fired_.fenQiangStartTime.restart();
    duel.say(
        " 触发<size=60><color=blue>波澜世界</color></size>敌方叠加<size=60><color=red>流血deBuff</color></size>\n");
}

void Traits::tickBleed(Duel& duel) {
    const std::optional<Long> damage = duel.rules->bleedTick(duel, worn_.fenQiangCnt);
    // Without damage the timer is left as it is and the bonus keeps its value, so the next action
    // tries again.
    if (!damage) return;
    duel.hurtOpponent(*damage, Statistic::fenQiang);
    // The bonus is assigned, not added up: three spears give 0.3 before the rules' rate, however
    // many ticks have passed.
    fired_.fenQiangliuXueAdd = duel.rules->rareEffectRate(f32(worn_.fenQiangCnt) * 0.1f);
    fired_.fenQiangStartTime.restart();
    duel.say(
        " 触发<size=60><color=blue>波澜世界</color></size>造成<size=60><color=red>{0}</color></size>点流血伤害\n",
        *damage);
}

} // namespace morvane
