// Totals the character's strength from the live record. Nothing is cached and nothing is changed: each call
// gives a snapshot at full health, in which `Exp` and the path levels are 0.
#pragma once

#include "platform/component.h"
#include "state/records.h"

namespace morvane {

/// Not a set-up of the world: the character's attribute totals.
class WorldPlayerInit final : public Component, public Single<WorldPlayerInit> {
public:
    explicit WorldPlayerInit(Scene& scene) : Component(scene, "WorldPlayerInit") {}

    Data::PlayerData playerAllAttribute() const;
    /// As the Desire tower (mo ta) measures the character.
    Data::PlayerData playerAllAttributeForMoTa() const;
};

/// The part of the attack of `totals` that fame adds. It uses the gentle enhancement factor and knows
/// nothing of the tower's multipliers.
Long fameAttack(const Data::PlayerData& totals);

} // namespace morvane
