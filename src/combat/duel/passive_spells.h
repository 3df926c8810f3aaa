// The passive spells, which raise the character's own figures. Three of them hold while a condition does.
#pragma once

#include "combat/duel/cooldown.h"

namespace morvane {

class Duel;

class PassiveSpells {
public:
    void advance(float seconds) { shiJianXiShuFa1StartTime.advance(seconds); }
    /// Fixes the period of the spell that repeats by its level now. It holds for the whole duel.
    void fixPeriods();

    /// More attack, again and again.
    void time(Duel& duel, Long level);
    /// More attack while the character is the quicker or the nimbler one.
    void space(Duel& duel, Long level);
    /// More attack and defence while health is low.
    void light(Duel& duel, Long level);
    /// More attack and defence while health is high.
    void dark(Duel& duel, Long level);
    /// More critical damage, once.
    void thunder(Duel& duel, Long level);

private:
    Cooldown shiJianXiShuFa1StartTime;      ///< Since the time spell was last cast.
    MaskedFloat shiJianXiShuFa1EndTime = 6; ///< Its period.
    bool kongJianXi1ChuFa = false;          ///< The space spell is in force.
    bool guangMingXi1ChuFa = false;         ///< The light spell is.
    bool heiAnXi1ChuFa = false;             ///< The dark spell is.
    bool leiXi1ChuFa = false;               ///< The thunder spell has been cast.
};

} // namespace morvane
