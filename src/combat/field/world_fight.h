// The fights of the world map: one monster after another, down to the deepest point of an area.
#pragma once

#include "combat/field/kill_rewards.h"
#include "combat/fight_controller.h"

namespace morvane {

class WorldFight final : public FightController, public Single<WorldFight> {
public:
    explicit WorldFight(Scene& scene);

    void expose(Exposer& ui) override;

    /// Goes on where the area was left, or from its beginning once it has been cleared.
    void fight(int area);
    /// Leaves, and gives up the area's progress.
    void stopForce();
    /// Leaves, and keeps it.
    void stopForce1() { leave(); }
    using FightController::refreshWorldFight;

    /// Pays `cnt` kills of an area. The caller saves.
    void worldFightReward(int area, int cnt);
    /// The same for the payouts of a sweep and for offline fights, each a batch of kills.
    void payBatches(int area, int batches);
    /// Shows what has been paid since the last result: as a win or a loss, a sweep or offline fights.
    void fightEndShowReward(bool isWin, bool isSaoDang, bool isLiXian);

    FightView view() const override;
    std::vector<FightExit> exits() override;

private:
    Data::MonsterData makeOpponent() override;
    std::unique_ptr<DuelRules> makeRules() override;
    AfterKill onKill() override;
    void onRunEnded(Ending ending) override;

    MaskedInt& progress() const;

    KillRewards rewards_;
};

} // namespace morvane
