// A run of the Endless tower. It starts at half the best floor and pays in fragments. Every floor is fought
// with fresh totals, but with the health that the last one left.
#pragma once

#include "towers/tower_fight.h"

namespace morvane {

/// Not the Desire tower's fight (that is `MoTaFight`): the Endless tower's.
class MoTaFight1 final : public TowerFight, public Single<MoTaFight1> {
public:
    explicit MoTaFight1(Scene& scene) : TowerFight(scene, "MoTaFight1", endlessTower) {}

private:
    Long firstFloor() const override { return endlessTower.bestFloor() / 2; }
    void initPlayer() override;
    void prepareCharacter() override;
    Data::MonsterData makeOpponent() override;
    void getReward() override;
    std::string takeReport() override;
    std::string summary() const override { return duel().statistics.summary(); }

    Data::PlayerData playerDataBeiYong; ///< The totals at the start, whose maximum caps the carried health.
    MaskedLong wuJinSuiPianReward;      ///< The fragments of this run.
};

} // namespace morvane
