/*
 * Holds the course of a climb that both towers share and leaves the character, the guards and the
 * pay to virtual methods. fight spends a pass and starts the run, onKill moves it up a floor, and
 * onRunEnded leads to the result panel.
 */
#include "towers/tower_fight.h"

#include "combat/result_panel.h"
#include "combat/sprites.h"
#include "state/player_save_progress.h"
#include "towers/mo_ta.h"

#include <algorithm>

namespace morvane {

TowerFight::TowerFight(Scene& scene, std::string_view name, const Tower& tower)
    : FightController(scene, name, {.rest = "前往下一层···"}), tower_(tower) {}

void TowerFight::expose(Exposer& ui) {
    ui.handler("fight", [this](int area) { fight(area); });
}

void TowerFight::fight(int area) {
    if (anyRunIsOn() || area != 1) return;
    onStartAsked();
    if (tower_.passes() >= 1) {
        --tower_.passes();
        // The record still holds the floor of an earlier run, so it is set before beginRun, as the
        // guards are made from it.
        floor() = firstFloor();
        initPlayer();
        beginRun(area);
        redraw();
    } else {
        Float(noPassRefusal);
    }
    MoTa::single->drawTowers();
}

FightView TowerFight::view() const {
    return {.title = std::string(tower_.name),
            .backdrop = backdropNamed(tower_.name),
            .progress = formatted("攻略进度:{0}", floor()),
            .summary = summary()};
}

FightController::AfterKill TowerFight::onKill() {
    // Taken before the increment, so only a beaten floor counts. Winning on floor 12 records 12
    // and moves to 13; a loss there reports 13, while the best stays 12.
    tower_.bestFloor() = std::max<Long>(tower_.bestFloor(), floor());
    ++floor();
    getReward();
    return AfterKill::nextDuel;
}

void TowerFight::onRunEnded(Ending ending) {
    if (ending == Ending::lost) saveGame();
    fightEndShowReward();
}

void TowerFight::fightEndShowReward() {
    ResultPanel::single->show(formatted("止步于{0}层", floor()), takeReport(),
                              [] { MoTa::single->reopen(); });
}

} // namespace morvane
