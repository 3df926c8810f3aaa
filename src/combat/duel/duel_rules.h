// Where one kind of duel may differ from another. As it stands this is an ordinary duel; the crimson areas
// and the world boss override what they change. A duel gets rules of its own, so they may keep its state.
#pragma once

#include "platform/numbers.h"
#include "state/records.h"

#include <optional>

namespace morvane {

class Duel;

struct DuelOptions {
    /// Spells, traits, the set, the weapon title and pet skills. Without them only the plain hits are left.
    bool judgements = true;
    /// The character's three bases are held to four times the opponent's.
    bool capsBases = true;

    // Percentages, to which each level of the spell adds five.
    int lightPassiveThreshold = 25;
    int lightPassiveBonus = 10;
    int darkActiveCut = 15;
};

class DuelRules {
public:
    explicit DuelRules(const DuelOptions& chosen = {}) : options(chosen) {}
    DuelRules(const DuelRules&) = delete;
    DuelRules& operator=(const DuelRules&) = delete;
    virtual ~DuelRules() = default;

    const DuelOptions options;

    // Moments of the duel.

    /// Both sides stand, and no pet has acted yet.
    virtual void onOpening(Duel& /*duel*/) {}
    /// Before the turns of every step, after the cap; and once more when a side has fallen.
    virtual void onRefresh(Duel& /*duel*/) {}
    /// Either side is about to act.
    virtual void onAction(Duel& /*duel*/) {}

    // Plain hits.

    /// The hit of a complete set, from four times the roll.
    virtual Long setHit(Long fourfold) const { return fourfold; }
    /// What the opponent lets through of the character's hit, before the weapon title.
    virtual Long hardenedHit(Long damage) const { return damage; }
    virtual Data::DmgAndBaoJi rollOpponentHit(Duel& duel);
    /// Damage that comes with the opponent's hit, and writes its own line. The siphon barrier cancels it
    /// while it absorbs, and throws it back with its return.
    virtual Long extraBlow(Duel& /*duel*/) { return 0; }

    // Equipment traits. An `exact` amount has not been truncated yet.

    /// What is left of a rare item's once-per-duel boost.
    virtual float rareBoostRate(float rate) const { return rate; }
    virtual Long rareBoost(Long amount) const { return amount; }
    /// What is left of a rare item's repeating effect.
    virtual float rareEffectRate(float rate) const { return rate; }
    virtual Long rareEffect(float exact) const { return truncated(exact); }
    /// What is left of the set's once-per-duel boost.
    virtual float setBoostRate(float rate) const { return rate; }
    virtual Long setBoost(Long amount) const { return amount; }
    virtual Long openingStrike(float exact) const { return truncated(exact); }
    /// Nothing when the tick has to wait.
    virtual std::optional<Long> bleedTick(const Duel& duel, int spears) const;
    /// What rare swords do after a landed hit, with its line.
    virtual void swordStrike(Duel& duel, int swords) const;

    // Spells and pets.

    /// Follows the spell factor of a rare dagger, and again that of a rare staff.
    virtual Long afterRareSpellFactor(Long amount) const { return amount; }
    /// Joins each staff's factor in one float step, for every active spell but the dark one.
    virtual float staffStun() const { return 1; }
    /// The last step of every amount of an active spell.
    virtual Long hardenedSpell(Long amount) const { return amount; }
    virtual Long petMagic(Long amount) const { return amount; }
};

} // namespace morvane
