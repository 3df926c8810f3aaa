/*
 * Resolves a duel one roll at a time and adds up equipment values. Each public roll first copies
 * both records into the two sides, then lets the gap in realm levels empty or halve a side or
 * rewrite the records, and only then compares the sides. The next roll fills the sides afresh, so
 * what carries over is what was written into the records: while the monster leads by enough, even
 * asking for a speed bonus lowers the character's health again. The equipment sums use none of
 * this and read the record that player() returns.
 */
#include "rules/const.h"

#include "rules/items/enhancement.h"
#include "rules/items/wu_pin_ku.h"
#include "rules/odds.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

/// A lead of more realm levels than these suppresses the other side. Rebirths widen both, for both sides.
constexpr Long nearLead = 20;
constexpr Long farLead = 30;

Data::DmgAndBaoJi plainHit(Long damage) {
    return {.dmg = damage, .baoJi = false};
}

Data::DmgAndBaoJi criticalHit(Long damage) {
    return {.dmg = damage, .baoJi = true};
}

Long suppressionMargin() {
    // Read from player() and not from the record in the fight, so changing a fight's copy does not
    // move the thresholds.
    return player().zhuanSheng.zhuanShengJingJieYaZhiExt;
}

/// Health is set from the maximum that was just reduced, so this can heal a wounded character.
void wearDown(Data::PlayerData& player) {
    // Runs again in each suppressed roll: a maximum of 1000 becomes about 850 with health about
    // 722, and the next roll starts from 850.
    player.maxHP = scaled(player.maxHP, 0.85f);
    player.HP = scaled(player.maxHP, 0.85f);
}

/// The sides were filled before this, so the monster's new attack and defence count from the next roll on.
void overwhelm(Data::PlayerData& player, Data::MonsterData& monster) {
    monster.Attack = 9'999'999'999;
    monster.Def = 999'999'999'999'999;
    monster.HP = 99'999'999'999'999;
    monster.maxHP = 99'999'999'999'999;
    player.maxHP = player.maxHP / 2;
    player.HP = player.HP / 2;
}

Long flatSum(const Data::WuPinData& item, const Equipment& piece, Stat stat) {
    const float ratio = equipmentSumRatio(item.wuPinQiangHuaLv);
    Long sum = 0;
    for (std::size_t i = 0; i < piece.slots.size(); ++i)
        if (piece.slots[i].effect == SlotEffect::flat && piece.slots[i].stat == stat)
            sum += enhanced(slotValue(item, i), piece.quality, ratio);
    return sum;
}

/// Bands of 14 in this order; the armour takes the remaining 16.
EquipmentClass drawnClass(float draw) {
    using enum EquipmentClass;
    // The end of a band is exclusive: a draw of 13.9 gives a dagger, 14 a robe, and 84 or more
    // leaves the loop for the armour.
    float bandEnd = 0;
    for (const EquipmentClass kind : {dagger, robe, bow, staff, spear, sword}) {
        bandEnd += 14;
        if (draw < bandEnd) return kind;
    }
    return armour;
}

} // namespace

Long Const::toleratedLead() {
    return suppressionMargin() + nearLead;
}

void Const::initPlayerMonsterNew(Player& player, Monster& monster, int area) {
    playerNew = Side::of(player);
    monsterNew = Side::of(monster);
    if (area > lastSuppressedArea) return;

    // With a margin of 0, a lead of 20 changes nothing, 21 to 30 wears the character down or
    // halves the monster, and 31 empties the weaker side. The wider test has to come first, since
    // a lead of 31 passes both.
    const Long monsterLead = monster.jingJie - player.jingJie;
    const Long margin = suppressionMargin();
    if (monsterLead > margin + farLead) {
        playerNew = {};
        overwhelm(player, monster);
    } else if (monsterLead > margin + nearLead) {
        wearDown(player);
    } else if (-monsterLead > margin + farLead) {
        monsterNew = {};
    } else if (-monsterLead > margin + nearLead) {
        // Only the side is halved, so the character's lead leaves the monster's record alone and
        // does not compound.
        monsterNew = monsterNew.halved();
    }
}

Data::DmgAndBaoJi Const::attackDmgPlayer(Player& player, Monster& monster, int area) {
    initPlayerMonsterNew(player, monster, area);
    // Equal values also end here, so the damage below is at least 1.
    if (playerNew.attack <= monsterNew.defence) return plainHit(1);
    const Long damage = playerNew.attack - monsterNew.defence;
    if (!strikesCritically(playerNew, monsterNew)) return plainHit(damage);
    return criticalHit(scaled(damage, player.eWaiBaoJiShangHai + 2.0f));
}

Data::DmgAndBaoJi Const::AttackDmgMonster(Monster& monster, Player& player, int area) {
    initPlayerMonsterNew(player, monster, area);
    if (monsterNew.attack <= playerNew.defence) return plainHit(1);
    return monsterHit(monsterNew.attack - playerNew.defence);
}

Data::DmgAndBaoJi Const::AttackDmgMonster(Monster& monster, Player& player, int area, bool /*ok*/) {
    initPlayerMonsterNew(player, monster, area);
    // No minimum of 1 applies, so a monster whose side was emptied hits for 0.
    return monsterHit(monsterNew.attack);
}

float Const::SuDuAddPlayer(Player& player, Monster& monster, int area) {
    initPlayerMonsterNew(player, monster, area);
    return oddsOf(playerNew.speed, monsterNew.speed).speedAdd;
}

float Const::SuDuAddMonster(Monster& monster, Player& player, int area) {
    initPlayerMonsterNew(player, monster, area);
    return oddsOf(monsterNew.speed, playerNew.speed).speedAdd;
}

bool Const::dogePlayer(Player& player, Monster& monster, int area) {
    initPlayerMonsterNew(player, monster, area);
    return dodges(playerNew, monsterNew);
}

bool Const::dogeMonster(Monster& monster, Player& player, int area) {
    initPlayerMonsterNew(player, monster, area);
    return dodges(monsterNew, playerNew);
}

/// Unlike the character's, a monster's critical hit doubles in whole numbers.
Data::DmgAndBaoJi Const::monsterHit(Long damage) {
    return strikesCritically(monsterNew, playerNew) ? criticalHit(2 * damage) : plainHit(damage);
}

bool Const::strikesCritically(const Side& attacker, const Side& defender) {
    return chance(oddsOf(attacker.critical, defender.critical).criticalPercent);
}

bool Const::dodges(const Side& defender, const Side& attacker) {
    return chance(oddsOf(defender.dodge, attacker.dodge).dodgePercent);
}

Long Const::equipmentSum(Stat stat) {
    Long sum = 0;
    for (const Data::WuPinData& item : player().zhuangBeiLan)
        if (const Equipment* piece = findEquipment(item)) sum += flatSum(item, *piece, stat);
    return sum;
}

Data::WuPinData Const::suiJiZhuangBei(int rare, int level, float draw) {
    // Any `rare` but 0, even a negative one, gives rare quality.
    return WuPinKu::single->make(drawnClass(draw), rare == 0 ? Quality::advanced : Quality::rare, level);
}

} // namespace morvane
