// The ten spells (shu fa) as the player reads of them, and what it takes to learn them. Each of the five
// elements has a passive spell and an active one; what they do in a fight is the fight engine's business.
#pragma once

#include "growth/studies/study_price.h"
#include "rules/elements.h"

#include <span>
#include <string>
#include <string_view>

namespace morvane {

/// What a spell's present bonus is worked out from.
struct SpellFigures {
    Long level, realm;
    Long attack, defence, health; ///< The totals.
    Long equipmentAttack, equipmentDefence;
};

struct Spell {
    enum Tier : std::size_t { passive, active };
    static constexpr Long topLevel = 5;

    Element element;
    Tier tier;
    std::string_view name;
    std::string_view description;
    /// For a learned spell. It leaves out the enemy's defence and the rank's spell bonus.
    std::string (*bonusText)(const SpellFigures&);

    /// 1000 and 1001 for time, up to 5000 and 5001 for thunder.
    int code() const { return (static_cast<int>(element) + 1) * 1000 + static_cast<int>(tier); }
    /// In the live record.
    MaskedLong& level() const;
    /// Of the step up from the present level.
    const StudyPrice& price() const;
    /// The realm level that the step up from the present level waits for; 0 for a mastered spell.
    Long realmNeeded() const;
    /// Why the spell cannot be raised now; empty when it can.
    std::string_view refusal() const;
};

std::span<const Spell> allSpells();
/// Null when no spell has this code.
const Spell* findSpell(int code);

} // namespace morvane
