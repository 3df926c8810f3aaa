// The expedition's (shen you) boss fight: one duel, whose win conquers the area and opens it to sweeps.
#pragma once

#include "combat/fight_controller.h"

namespace morvane {

/// Why no boss can be challenged now, whatever the area; empty when the backpack has room for what it leaves.
std::string_view challengeRoomRefusal();

class ShenYouFight final : public FightController {
public:
    explicit ShenYouFight(Scene& scene);

    void expose(Exposer& ui) override;

    /// Asks for room and for the cost, which only a win takes.
    void fight(int area);
    /// Leaves without a trace.
    void stopForce() { leave(); }

    FightView view() const override;
    std::vector<FightExit> exits() override;

private:
    Data::MonsterData makeOpponent() override;
    std::unique_ptr<DuelRules> makeRules() override;
    AfterKill onKill() override;

    void takeCost();
    void getWinReward();
};

} // namespace morvane
