// The shared boss's four phases, which follow from its health alone, so that a try may begin in any of them.
// It strikes with a claw beside every hit, hardly bleeds, and ignores defence once it is berserk.
#pragma once

#include "worldboss/boss_rules.h"

namespace morvane {

class SharedRules final : public BossRules {
public:
    SharedRules();

    Data::DmgAndBaoJi rollOpponentHit(Duel& duel) override;
    Long extraBlow(Duel& duel) override;
    std::optional<Long> bleedTick(const Duel& duel, int spears) const override;

private:
    void bossJieDuanPanDing(Duel& duel) override;
    /// From 0, by the health that is left.
    static std::size_t bandOf(const Data::MonsterData& boss);
};

} // namespace morvane
