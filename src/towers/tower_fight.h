// What the runs of both towers share. A run costs a pass and climbs a floor with each win, which is paid at
// once. It has no end but a loss or leaving, and then shows what it has brought.
#pragma once

#include "combat/fight_controller.h"
#include "towers/towers.h"

namespace morvane {

class TowerFight : public FightController {
public:
    void expose(Exposer& ui) override;

    /// A tower has one area, number 1.
    void fight(int area);
    /// Leaves, without a save.
    void stopForce() { leave(); }

    FightView view() const final;

protected:
    TowerFight(Scene& scene, std::string_view name, const Tower& tower);

    /// The floor that is being fought.
    static MaskedLong& floor() { return player().moTa.gongLueRecord; }

    virtual Long firstFloor() const = 0;
    /// Asked for a start, before the pass is looked at.
    virtual void onStartAsked() {}
    /// Once for each run.
    virtual void initPlayer() = 0;
    /// Pays a win, when the floor has moved on already.
    virtual void getReward() = 0;
    /// The run's totals as the result lists them. They start from nothing again.
    virtual std::string takeReport() = 0;
    virtual std::string summary() const = 0;

    void onRunEnded(Ending ending) override;

private:
    AfterKill onKill() final;
    void fightEndShowReward();

    const Tower& tower_;
};

} // namespace morvane
