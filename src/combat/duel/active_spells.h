// The active spells, which heal or strike. Four repeat, the sooner the higher their level.
#pragma once

#include "combat/duel/cooldown.h"

namespace morvane {

class Duel;

class ActiveSpells {
public:
    void advance(float seconds);
    /// Fixes the periods of the four that repeat by their levels now. They hold for the whole duel.
    void fixPeriods();

    /// Heals, and raises the defence.
    void time(Duel& duel, Long level);
    /// Three slashes, and more speed and dodge.
    void space(Duel& duel, Long level);
    /// One heavy strike.
    void light(Duel& duel, Long level);
    /// Once: a slash that cuts the opponent's defence.
    void dark(Duel& duel, Long level);
    /// A strike that is always critical.
    void thunder(Duel& duel, Long level);

private:
    // Since each spell was last cast. Its "end time" is the period that this must exceed.
    Cooldown shiJianXiShuFa2StartTime;   ///< Time.
    Cooldown kongJianXiShuFa2StartTime;  ///< Space.
    Cooldown guangMingXiShuFa2StartTime; ///< Light.
    Cooldown leiXiShuFa2StartTime;       ///< Thunder.
    // Their periods, which the level of each fixes when the duel begins.
    MaskedFloat shiJianXiShuFa2EndTime = 7;
    MaskedFloat kongJianXiShuFa2EndTime = 8;
    MaskedFloat guangMingXiShuFa2EndTime = 9;
    MaskedFloat leiXiShuFa2EndTime = 8;
    bool heiAnXi2ChuFa = false; ///< The dark spell has been cast.
};

} // namespace morvane
