/*
 * Lets each side act when its timer is due and tells the caller whether its turn came. The
 * character's boosts, set and spells run before the dodge check, so they take effect even on a
 * miss; the hit, true damage, pet hits, pet skills and landed-hit traits follow only if it lands.
 * The opponent's blow is rolled whole, passed through the barrier and then taken from health. Both
 * sides share takeTurn, which also refreshes the speed adds and restarts the timer.
 */
#include "combat/duel/turns.h"

#include "combat/duel/duel.h"
#include "rules/pet_stats.h"
#include "rules/titles.h"
#include "state/player_manager.h"

#include <algorithm>

namespace morvane {
namespace {

// Tells takeTurn whether to refresh the speed adds.
enum class Action { landed, missed };

// The character is brown and the opponent orange, except that whoever misses is orange.
void sayMiss(Duel& duel, std::string_view attacker, std::string_view target) {
    duel.say(
        " <color=orange>{0}</color>攻击<color=brown>{1}</color><color=red><size=65>Miss</size></color>\n",
        attacker, target);
}

struct Wording {
    std::string_view verb;
    int size;
    std::string_view kind;
};

constexpr Wording plainHit{"造成", 60, ""};
constexpr Wording ownCriticalHit{"暴击造成", 75, ""};
constexpr Wording opposingCriticalHit{"暴击造成", 65, ""};
constexpr Wording trueDamage{"造成", 60, "<color=red>真实</color>"};

void sayDealt(Duel& duel, std::string_view attacker, const Wording& hit, Long damage) {
    duel.say(
        " <color=brown>{0}</color>攻击<color=orange>{1}</color>,{2}<color=red><size={3}>{4}</size></color>点{5}伤害\n",
        attacker, duel.opponentName(), hit.verb, hit.size, damage, hit.kind);
}

void sayTaken(Duel& duel, const Wording& hit, Long damage) {
    duel.say(
        " <color=orange>{0}</color>攻击<color=brown>{1}</color>,{2}<color=red><size={3}>{4}</size></color>点{5}伤害\n",
        duel.opponentName(), duel.playerName(), hit.verb, hit.size, damage, hit.kind);
}

/// Without the title there is no float step, which would cost a large hit its low digits.
Long withWeaponTitle(Long damage) {
    const Title title = Title::weaponExpert;
    return wornTier(title) == 0 ? damage : scaled(damage, titleEffect(title));
}

Long judgedHit(const Duel& duel, Long roll) {
    // A set in force multiplies the roll by four: 50 becomes 200 before setHit. The hardening and
    // the weapon title then work on that larger number.
    const Long damage = duel.traits.setInForce() ? duel.rules->setHit(4 * roll) : roll;
    return withWeaponTitle(duel.rules->hardenedHit(damage));
}

void dealHit(Duel& duel) {
    // The roll uses the duel's current figures, so raises from traits and spells made earlier in
    // this action already count.
    const Data::DmgAndBaoJi roll = duel.data.attackDmgPlayer(duel.playerData, duel.monsterData, duel.area);
    const Long damage = duel.rules->options.judgements ? judgedHit(duel, roll.dmg) : Long{roll.dmg};
    duel.hurtOpponent(damage, Statistic::puTongGongJi);
    sayDealt(duel, duel.playerName(), roll.baoJi ? ownCriticalHit : plainHit, damage);
}

void dealTrueDamage(Duel& duel) {
    const Long damage = duel.playerData.yuanShenDmg - duel.monsterData.yuanShenDef;
    // A defence equal to the damage or above it gives no hit and no message.
    if (damage < 1) return;
    duel.hurtOpponent(damage, Statistic::zhenShangGongJi);
    sayDealt(duel, duel.playerName(), trueDamage, damage);
}

/// The secondary pet hits at full strength, under the deployed pet's name.
void dealPetHits(Duel& duel) {
    const Data::PlayerSaveData& save = player();
    if (!save.chongWu.yongYouBB) return;
    Long damage = petAttack(save.chongWuData, duel.playerData);
    // Both pets' damage is summed into one hit with one message.
    if (const Data::ChongWuData* secondary = secondaryPet()) damage += petAttack(*secondary, duel.playerData);
    duel.hurtOpponent(damage, Statistic::chongWuGongJi);
    sayDealt(duel, save.chongWuData.name.get(), trueDamage, damage);
}

Action playerAction(Duel& duel) {
    const bool judgements = duel.rules->options.judgements;
    if (judgements) {
        duel.traits.zhuangBeiTeXingPanDing(duel, Traits::Moment::beforeHit);
        duel.traits.zhuangBeiTaoZhuangPanDing(duel);
        duel.spells.shuFaPanDing(duel);
    }
    // The check stands after the spells and traits, so it sees the figures they have just changed.
    if (duel.data.dogeMonster(duel.monsterData, duel.playerData, duel.area)) {
        sayMiss(duel, duel.playerName(), duel.opponentName());
        return Action::missed;
    }
    dealHit(duel);
    dealTrueDamage(duel);
    dealPetHits(duel);
    if (judgements) {
        // Pet skills go before the landed-hit traits, so an attack raise from a pet magic already
        // strengthens the opening strike that follows.
        duel.pets.chongWuJiNengPanDing(duel);
        duel.traits.zhuangBeiTeXingPanDing(duel, Traits::Moment::afterLandedHit);
    }
    // The floor comes after all damage of the action, so a killing hit is still recorded and
    // reported in full.
    duel.monsterData.HP = std::max<Long>(duel.monsterData.HP, 0);
    return Action::landed;
}

Blow rollBlow(Duel& duel) {
    const Data::DmgAndBaoJi roll = duel.rules->rollOpponentHit(duel);
    sayTaken(duel, roll.baoJi ? opposingCriticalHit : plainHit, roll.dmg);
    // The extra part stays apart from the damage because the barrier treats the two differently
    // when it returns its sum.
    const Long extra = duel.rules->extraBlow(duel);
    // The floor keeps a strong defence from weakening the ordinary hit: 20 against 50 adds 0, not
    // -30.
    const Long piercing = std::max<Long>(duel.monsterData.yuanShenDmg - duel.playerData.yuanShenDef, 0);
    if (piercing >= 1) sayTaken(duel, trueDamage, piercing);
    return {roll.dmg + piercing, extra};
}

Action monsterAction(Duel& duel) {
    if (duel.data.dogePlayer(duel.playerData, duel.monsterData, duel.area)) {
        sayMiss(duel, duel.opponentName(), duel.playerName());
        return Action::missed;
    }
    // The roll reports the hit before the barrier is asked, so an absorbed blow shows its damage
    // first and the absorption after it.
    const Long damage = duel.pets.throughBarrier(duel, rollBlow(duel));
    duel.playerData.HP = std::max<Long>(duel.playerData.HP - damage, 0);
    return Action::landed;
}

/// A fallen side does not act, but only a miss leaves the speed adds as they were.
bool takeTurn(Duel& duel, ActionTimer& timer, Long health, Action (*act)(Duel&)) {
    // A timer that is not due keeps its time, and nothing else changes.
    if (!timer.due()) return false;
    if (health > 0) duel.rules->onAction(duel);
    // The health test comes first, so a fallen side never reaches `act`; its turn still refreshes
    // the speed adds and counts as taken.
    if (health <= 0 || act(duel) == Action::landed) duel.refreshSpeedAdds();
    // The timer restarts from 0 and does not carry over: time gathered beyond the due point is
    // dropped.
    timer.AttackTimingStart = 0;
    return true;
}

} // namespace

bool playerFightLogic(Duel& duel, float seconds) {
    duel.playerTimer.AttackTimingStart += seconds;
    // Spell and trait clocks advance here and not in monsterFightLogic, so running both functions
    // for one step counts its time once. They move before the turn, so that this step's time can
    // already make a spell or a bleed due.
    duel.spells.advance(seconds);
    duel.traits.advance(seconds);
    return takeTurn(duel, duel.playerTimer, duel.playerData.HP, playerAction);
}

bool monsterFightLogic(Duel& duel, float seconds) {
    duel.monsterTimer.AttackTimingStart += seconds;
    return takeTurn(duel, duel.monsterTimer, duel.monsterData.HP, monsterAction);
}

} // namespace morvane
