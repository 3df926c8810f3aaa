// The ten spells in a duel: a passive and an active one for each of the five elements.
#pragma once

#include "combat/duel/active_spells.h"
#include "combat/duel/passive_spells.h"

namespace morvane {

class Spells {
public:
    void advance(float seconds);
    /// The periods of the spells that repeat are those of the levels when a duel begins, so a level raised
    /// during a duel counts from the next one on. Their casting and their amounts follow the level at once.
    void fixPeriods();
    /// Puts off the active spells that repeat.
    void delayActives(float seconds) { active_.advance(-seconds); }
    /// Casts whatever is learned and due. It runs at each action of the character, also one that misses.
    void shuFaPanDing(Duel& duel);

private:
    PassiveSpells passive_;
    ActiveSpells active_;
};

} // namespace morvane
