#include "combat/fight_controller.h"

#include "attributes/world_player_init.h"
#include "combat/duel/turns.h"
#include "combat/fight_screen.h"
#include "platform/scene.h"

#include <utility>

namespace morvane {
namespace {

constexpr float sleepTime = 0.3f; ///< The rest before each duel, in seconds.
constexpr float duelLimitSeconds = 80;
constexpr std::size_t longestLog = 15000;

} // namespace

FightController::FightController(Scene& scene, std::string_view name, const Wording& wording)
    : Component(scene, name, 0.7f), screen_(scene.get<FightScreen>()), wording_(wording),
      duel_(random(), screen_.fightText) {
    setEnabled(false);
}

void FightController::refreshWorldFight() {
    setEnabled(false);
    duel_.initJiShi();
    duel_.playerTimer = duel_.monsterTimer = {};
    if (std::exchange(running_, false)) screen_.showRunEnded();
}

bool FightController::anyRunIsOn() const {
    return screen_.runIsOn();
}

TextLog& FightController::fightText() {
    return screen_.fightText;
}

std::vector<FightExit> FightController::exits() {
    return {{"离开", "", [this] { leave(); }}};
}

void FightController::prepareCharacter() {
    duel_.playerData = WorldPlayerInit::single->playerAllAttribute();
    duel_.traits.getTeXinZhuangBeiCnt();
}

std::unique_ptr<DuelRules> FightController::makeRules() {
    return std::make_unique<DuelRules>();
}

void FightController::beginRun(int area) {
    choiceArea = area;
    running_ = true;
    setEnabled(true);
    initMonster();
    screen_.open(*this);
}

void FightController::leave() {
    if (running_) endRun(Ending::left);
}

void FightController::endRun(Ending ending) {
    running_ = false;
    fighting = false;
    setEnabled(false);
    screen_.showRunEnded();
    onRunEnded(ending);
}

void FightController::update() {
    if (!fighting) return sleep();
    if (!std::exchange(loadingFinal, true)) initMonster();
    playStep();
}

// The rest ends whatever the health, so a character whom suppression has felled already simply loses.
void FightController::sleep() {
    startsleepTime += deltaTime();
    if (startsleepTime < sleepTime) return;
    startsleepTime = 0;
    duel_.restartClocks();
    duel_.initJiShi();
    fightText().clear();
    duel_.say(" <color=white><size=65>{0}</size></color>\n", wording_.rest);
    fighting = true;
    loadingFinal = false;
}

void FightController::initMonster() {
    prepareCharacter();
    duel_.area = rollArea();
    const Data::MonsterData opponent = makeOpponent();
    duel_.face(opponent, makeRules());
    screenIsStale_ = true;
}

void FightController::playStep() {
    updateUI();
    if (fightText().length() > longestLog) fightText().clear();
    screenIsStale_ |= playerFightLogic(duel_, deltaTime());
    screenIsStale_ |= monsterFightLogic(duel_, deltaTime());
    winOrLoseJudgment();
}

void FightController::updateUI() {
    if (duel_.rules->options.capsBases) duel_.refreshAttForce();
    duel_.rules->onRefresh(duel_);
    if (screenIsStale_) redraw();
}

void FightController::redraw() {
    screen_.draw(duel_, view());
    screenIsStale_ = false;
}

void FightController::winOrLoseJudgment() {
    duel_.fightTime += deltaTime();
    // A time-out and a death in one step log both lines but end the run once: one save, one result.
    const bool lost = judgeLoss();
    const bool killed = duel_.monsterData.HP <= 0;
    // A kill in the step of a loss is paid before the run ends, so that its rewards show on this result.
    const bool completed = killed && countKill() == AfterKill::runComplete;
    if (killed || duel_.playerData.HP <= 0) updateUI();

    // A kill that completes the run in the step of a loss ends it as a win, saved and shown once.
    if (completed || lost)
        endRun(completed ? Ending::completed : Ending::lost);
    else if (killed)
        onRunContinues();
}

bool FightController::judgeLoss() {
    const bool timedOut = duel_.fightTime >= duelLimitSeconds;
    const bool died = duel_.playerData.HP <= 0;
    if (timedOut) duel_.say(" 战斗超过80s<color=yellow><size=65>{0}</size></color>\n", wording_.defeat);
    if (died) duel_.say(" <color=yellow><size=65>{0}</size></color>\n", wording_.defeat);
    return timedOut || died;
}

FightController::AfterKill FightController::countKill() {
    duel_.say(" <color=yellow><size=65>{0}</size></color>\n", victoryText());
    fighting = false;
    screenIsStale_ = true;
    return onKill();
}

} // namespace morvane
