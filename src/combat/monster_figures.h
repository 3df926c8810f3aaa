// How the tables of the expedition, the towers and the dungeons state a monster's strength.
#pragma once

#include "state/records/fight.h"

namespace morvane {

struct MonsterFigures {
    Long health, attack, defence;
    Long bases; ///< Critical, speed and dodge alike.

    /// It leaves the monster at full health.
    void giveTo(Data::MonsterData& monster) const {
        monster.HP = monster.maxHP = health;
        monster.Attack = attack;
        monster.Def = defence;
        monster.baoJiJiShu = monster.suDuJiShu = monster.shanBiJiShu = bases;
    }
};

} // namespace morvane
