// The fight traits of worn equipment, and the opening strike that every character has.
#pragma once

#include "combat/duel/cooldown.h"
#include "combat/duel/trait_counts.h"

namespace morvane {

class Duel;

class Traits {
public:
    /// Counts the trait items that are worn now.
    void getTeXinZhuangBeiCnt() { worn_ = TraitCounts::ofWornItems(); }
    /// For a new duel; the counts stay.
    void reset() { fired_ = {}; }
    void advance(float seconds) { fired_.bleedWait.advance(seconds); }

    /// At each action of the character, also one that misses.
    void beforeHit(Duel& duel);
    void afterLandedHit(Duel& duel);

    const TraitCounts& worn() const { return worn_; }
    bool bleeding() const { return fired_.bleeding; }
    /// What spells gain against the bleeding opponent; 0 until the first tick.
    float bleedBonus() const { return fired_.bleedBonus; }

private:
    struct Fired {
        bool openingBoosts = false;
        bool openingStrike = false;
        bool bleeding = false;
        Cooldown bleedWait;
        MaskedFloat bleedBonus;
    };

    void startBleed(Duel& duel);
    void tickBleed(Duel& duel);

    TraitCounts worn_;
    Fired fired_;
};

} // namespace morvane
