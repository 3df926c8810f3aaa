// What trait items and a complete set give once, at the character's first action of a duel.
#pragma once

#include "combat/duel/trait_counts.h"

namespace morvane {

class Duel;

void applyOpeningBoosts(Duel& duel, const TraitCounts& worn);
void applySetBoost(Duel& duel, const TraitCounts& worn);

} // namespace morvane
