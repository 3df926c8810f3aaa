// The clone's three phases. It never goes back to an earlier one, although in the last it steals life.
#pragma once

#include "worldboss/boss_rules.h"

namespace morvane {

class CloneRules final : public BossRules {
public:
    CloneRules();

    Data::DmgAndBaoJi rollOpponentHit(Duel& duel) override;

private:
    void bossJieDuanPanDing(Duel& duel) override;
    const Phase& phaseOf(const Data::MonsterData& boss) const;
};

} // namespace morvane
