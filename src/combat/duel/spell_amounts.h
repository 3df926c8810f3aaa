// How the rank, a bleeding opponent, daggers and staves turn a spell's base amount into its effect. Every
// factor is a float step of its own.
#pragma once

#include "platform/numbers.h"

namespace morvane {

class Duel;

/// What the character's rank makes of a spell.
float rankFactor();

/// A heal or a raise.
Long spellBoost(const Duel& duel, Long base);
/// The damage of a repeating spell, which alone gains from a bleed.
Long spellDamage(const Duel& duel, Long base);
/// An amount of the dark slash, which no stun reaches.
Long darkSpellAmount(const Duel& duel, Long base);

} // namespace morvane
