// The base of every fight mode. It plays a run: a rest, a duel, a rest, a duel, until one is lost, the mode
// has no more or the player leaves. A mode says who is fought, what a kill brings and what the screen shows.
#pragma once

#include "combat/duel/duel.h"
#include "combat/fight_view.h"
#include "platform/component.h"

#include <memory>
#include <vector>

namespace morvane {

class FightScreen;

class FightController : public Component {
public:
    enum class Ending { completed, lost, left };

    /// The words in which the modes' logs differ.
    struct Wording {
        std::string_view rest;
        std::string_view defeat = "战斗失败";
    };

    void update() final;
    /// A fight moves on every frame, its rests too.
    double secondsUntilDue() const final { return 0; }

    /// True from the start of a run to its end, also while it is paused.
    bool running() const { return running_; }
    /// Leaves the run, if it is on. Closing the fight screen does this.
    void leave();

    Duel& duel() { return duel_; }
    const Duel& duel() const { return duel_; }

    /// Asked for whenever the duel has changed.
    virtual FightView view() const = 0;
    /// The leave buttons: as it stands, one that calls leave().
    virtual std::vector<FightExit> exits();

protected:
    /// The FightScreen must be in the scene already.
    FightController(Scene& scene, std::string_view name, const Wording& wording);

    /// Sets the controller up afresh: idle, with the duel's judgements, totals and action timers cleared.
    /// Called during a run it stops the run where it stands, with no result and no save. A duel that was on
    /// stays on for the controller, so that its next run starts with a duel at once, without a rest.
    void refreshWorldFight();
    /// There is one run at a time among all modes. A start tests this before it spends anything.
    bool anyRunIsOn() const;
    /// Shows the fight screen and starts with a rest. The first opponent is built here and, like every
    /// later one, again after its rest.
    void beginRun(int area);
    /// Holds a run that is on, and lets it go on.
    void pause() { setEnabled(false); }
    void resume() { setEnabled(running_); }
    /// Not the monster alone: builds both sides for the coming duel.
    void initMonster();
    /// Shows a change that was made outside the duel's own steps.
    void redraw();
    TextLog& fightText();

    /// Before each opponent: as it stands, fresh totals at full health and a new count of the trait items.
    virtual void prepareCharacter();
    virtual Data::MonsterData makeOpponent() = 0;
    /// For the opponent just made: as it stands, ordinary ones.
    virtual std::unique_ptr<DuelRules> makeRules();
    /// The area that the rolls are given.
    virtual int rollArea() const { return choiceArea; }
    virtual std::string victoryText() const { return "战斗获胜"; }

    enum class AfterKill { nextDuel, runComplete };
    /// Counts and pays a kill, also one that falls in the step of a loss.
    virtual AfterKill onKill() = 0;
    /// The run has outlived a kill, and its next rest is about to begin.
    virtual void onRunContinues() {}
    /// Once for each run, after its last kill is paid. A completing kill outweighs a loss in the same step.
    virtual void onRunEnded(Ending /*ending*/) {}

    MaskedInt choiceArea; ///< The area, tower, dungeon or boss of this run.

private:
    void sleep();
    void playStep();
    void updateUI();
    void winOrLoseJudgment();
    bool judgeLoss();
    AfterKill countKill();
    void endRun(Ending ending);

    FightScreen& screen_;
    Wording wording_;
    Duel duel_;
    bool fighting = false;     ///< Otherwise resting.
    bool loadingFinal = false; ///< The opponent has been built since the last rest.
    /// The time rested. It outlasts a run that is left while resting, and shortens the next rest.
    MaskedFloat startsleepTime;
    bool running_ = false;
    bool screenIsStale_ = false;
};

} // namespace morvane
