// The corrosion of the crimson areas, which weakens rare traits, the set, spells cast with rare items and
// pet magic. The crimson destroyer's title relieves all of it but the spells.
#pragma once

#include "combat/duel/duel_rules.h"
#include "rules/titles.h"

namespace morvane {

class CrimsonRules : public DuelRules {
public:
    Long setHit(Long fourfold) const override { return scaled(fourfold, setFactor()); }
    float setBoostRate(float rate) const override { return rate * setFactor(); }
    Long setBoost(Long amount) const override { return scaled(amount, setFactor()); }

    float rareBoostRate(float rate) const override { return rate * traitFactor(); }
    Long rareBoost(Long amount) const override { return scaled(amount, traitFactor()); }
    float rareEffectRate(float rate) const override { return rate * traitFactor(); }
    Long rareEffect(float exact) const override { return scaled(truncated(exact), traitFactor()); }

    /// This does leave a rare staff worse than none.
    Long afterRareSpellFactor(Long amount) const override { return scaled(amount, 0.3f); }
    Long petMagic(Long amount) const override { return scaled(amount, fuShiXueRuo * 0.2f + 0.8f); }

private:
    /// The relief that the worn title gives.
    static float chengHaoBuff() { return titleEffect(Title::crimsonDestroyer); }

    float traitFactor() const { return fuShiXueRuo * 0.7f + 0.3f; }
    float setFactor() const { return fuShiXueRuo * 0.5f + 0.5f; }

    MaskedFloat fuShiXueRuo = chengHaoBuff(); ///< Corrosion relief, 0 to 0.6.
};

} // namespace morvane
