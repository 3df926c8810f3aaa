/*
 * Holds the state of one duel and the basic changes to it, on which spells, traits and pets rely.
 * `restartClocks()` and `initJiShi()` clear what the last duel left, and `face()` then sets up the
 * opponent and the rules.
 */
#include "combat/duel/duel.h"

#include "platform/names.h"
#include "state/player_manager.h"

#include <algorithm>

namespace morvane {
namespace {

// Only lowers: against an opposing 100, 500 becomes 400 and 300 stays.
void capAtFourTimes(MaskedLong& own, Long opposing) {
    own = std::min<Long>(own, 4 * opposing);
}

} // namespace

void Duel::restartClocks() {
    fightTime = 0;
    playerTimer.AttackTimingStart = 0;
    monsterTimer = {};
}

void Duel::initJiShi() {
    spells = {};
    // Must follow the reset, which puts the default periods back.
    spells.fixPeriods();
    traits.reset();
    pets = {};
    statistics = {};
}

void Duel::face(const Data::MonsterData& opponent, std::unique_ptr<DuelRules> duelRules) {
    monsterData = opponent;
    rules = std::move(duelRules);
    playerName_ = shownName(player().name.get());
    opponentName_ = opponent.qianZhui.get() + opponent.name.get();

    // The opponent, rules and names are in place by now, since the hook may use them. The speed
    // adds come last, to take in what the hook and the pets changed.
    rules->onOpening(*this);
    if (rules->options.judgements) pets.chongWuJiNengPanDingChuShi(*this);
    refreshSpeedAdds();
}

void Duel::refreshAttForce() {
    capAtFourTimes(playerData.baoJiJiShu, monsterData.baoJiJiShu);
    capAtFourTimes(playerData.suDuJiShu, monsterData.suDuJiShu);
    capAtFourTimes(playerData.shanBiJiShu, monsterData.shanBiJiShu);
}

void Duel::refreshSpeedAdds() {
    playerTimer.AttackTimingAdd = data.SuDuAddPlayer(playerData, monsterData, area);
    monsterTimer.AttackTimingAdd = data.SuDuAddMonster(monsterData, playerData, area);
}

void Duel::hurtOpponent(Long damage, Statistic source) {
    monsterData.HP -= damage;
    statistics.add(source, damage);
}

void Duel::heal(Long amount) {
    playerData.HP = std::min<Long>(playerData.HP + amount, playerData.maxHP);
}

void Duel::cutOpponentDefence(Long amount) {
    monsterData.Def = std::max<Long>(monsterData.Def - amount, 0);
}

void Duel::write(std::string_view line) {
    // Whole seconds only: 12.9 is written as 12s.
    fightText_.append(formatted("{0}s{1}", truncated<int>(fightTime.get()), line));
}

} // namespace morvane
