// The rules of a duel: realm suppression and the rolls for damage, speed and dodging. Also the sums of the
// worn equipment, which spells and traits scale with.
//
// Every roll first applies suppression, which writes into the records that it is given and so compounds
// from call to call. Pass records made for the fight, never the saved ones.
#pragma once

#include "platform/random.h"
#include "rules/realm_names.h"
#include "rules/stats.h"

namespace morvane {

/// Not a table of constants: the duel's rolls and rules.
class Const {
    using Player = Data::PlayerData;
    using Monster = Data::MonsterData;

public:
    /// Suppression holds up to this area.
    static constexpr int lastSuppressedArea = 30;
    /// For the towers and the dungeons, where suppression always holds.
    static constexpr int noArea = 0;

    explicit Const(Random& random) : random_(random) {}

    /// A hit that does not beat the defence deals 1 and makes no draw.
    Data::DmgAndBaoJi attackDmgPlayer(Player& player, Monster& monster, int area = noArea);
    Data::DmgAndBaoJi AttackDmgMonster(Monster& monster, Player& player, int area = noArea);
    /// The monster's hit that ignores defence. `ok` only picks this overload; its value does not matter.
    Data::DmgAndBaoJi AttackDmgMonster(Monster& monster, Player& player, int area, bool ok);

    /// What a side's speed (su du) adds to its turn timer, in seconds.
    float SuDuAddPlayer(Player& player, Monster& monster, int area = noArea);
    float SuDuAddMonster(Monster& monster, Player& player, int area = noArea);

    /// Whether the named side dodges the other's hit ("doge" is the established spelling of dodge).
    bool dogePlayer(Player& player, Monster& monster, int area = noArea);
    bool dogeMonster(Monster& monster, Player& player, int area = noArea);

    /// The greatest lead in realm levels that does not suppress the other side.
    static Long toleratedLead();

    static const std::string& playerJingJie(Long level) { return playerRealmName(level); }
    static const std::string& monsterJingJie(Long level) { return monsterRealmName(level); }

    /// The flat slots of one stat over the worn equipment (zhuang bei), by the gentle enhancement factor.
    static Long equipmentSum(Stat stat);
    static Long zhuangBeiAttack() { return equipmentSum(Stat::attack); }
    static Long zhuangBeiDef() { return equipmentSum(Stat::defence); }
    static Long zhuangBeiBaoJiJiShu() { return equipmentSum(Stat::critical); }
    static Long zhuangBeiSuDuJiShu() { return equipmentSum(Stat::speed); }
    static Long zhuangBeiShanBiJiShu() { return equipmentSum(Stat::dodge); }

    /// A random (sui ji) piece: advanced when `rare` is 0, its class picked by a `draw` from 0 to 100.
    static Data::WuPinData suiJiZhuangBei(int rare, int level, float draw);

private:
    /// A fighter's values as the current roll sees them.
    struct Side {
        Long attack = 0, defence = 0, critical = 0, speed = 0, dodge = 0;

        template <class Record>
        static Side of(const Record& record) {
            return {record.Attack, record.Def, record.baoJiJiShu, record.suDuJiShu, record.shanBiJiShu};
        }
        Side halved() const { return {attack / 2, defence / 2, critical / 2, speed / 2, dodge / 2}; }
    };

    /// Fills the two sides and applies realm suppression.
    void initPlayerMonsterNew(Player& player, Monster& monster, int area);
    Data::DmgAndBaoJi monsterHit(Long damage);
    bool strikesCritically(const Side& attacker, const Side& defender);
    bool dodges(const Side& defender, const Side& attacker);
    bool chance(float percent) { return random_.percentRoll() < percent; }

    Random& random_;
    Side playerNew, monsterNew;
};

} // namespace morvane
