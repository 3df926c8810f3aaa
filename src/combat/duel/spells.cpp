/*
 * Casts the learned spells of all five elements by walking a table of member pointers. Within an
 * element the passive spell goes before the active one, so the active spell already works with the
 * raised figures.
 */
#include "combat/duel/spells.h"

#include "rules/elements.h"

#include <array>

namespace morvane {
namespace {

// The array's size follows elementTable, so a new element needs a row here: a missing one would
// compile as null pointers, which must not be called.
struct SpellPair {
    Element element;
    void (PassiveSpells::*passive)(Duel&, Long level);
    void (ActiveSpells::*active)(Duel&, Long level);
};

/// In the order of casting: a later spell sees what the earlier ones have changed.
constexpr std::array<SpellPair, elementTable.size()> pairs{{
    {Element::time, &PassiveSpells::time, &ActiveSpells::time},
    {Element::space, &PassiveSpells::space, &ActiveSpells::space},
    {Element::light, &PassiveSpells::light, &ActiveSpells::light},
    {Element::dark, &PassiveSpells::dark, &ActiveSpells::dark},
    {Element::thunder, &PassiveSpells::thunder, &ActiveSpells::thunder},
}};

} // namespace

void Spells::advance(float seconds) {
    passive_.advance(seconds);
    active_.advance(seconds);
}

void Spells::fixPeriods() {
    passive_.fixPeriods();
    active_.fixPeriods();
}

void Spells::shuFaPanDing(Duel& duel) {
    for (const SpellPair& pair : pairs) {
        // Levels are read afresh at each action, and level 0 means not learned.
        if (const Long level = passiveLevel(pair.element); level >= 1) (passive_.*pair.passive)(duel, level);
        if (const Long level = activeLevel(pair.element); level >= 1) (active_.*pair.active)(duel, level);
    }
}

} // namespace morvane
