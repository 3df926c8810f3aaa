#include "scene/game.h"

#include "scene/game_scene.h"
#include "state/start_menu.h"

#include <algorithm>

namespace morvane {

Game::Game(const Device& device)
    : engine_(device), pacer_(engine_.clock), startScene_(engine_), gameScene_(engine_) {
    Exposer ui(engine_.ui, "Game");
    ui.widget("gameScreen", gameScreen_);
    ui.widget("floatingMessages", engine_.messages.list());
    ui.handler("quit", [this] { engine_.quitRequested = true; });
    engine_.services = &engine_.installServices(startScene_);
    startScene_.add<StartMenu>(load_);
    startScene_.start();
}

void Game::frame() {
    if (paused_) return;
    payAbsence();
    for (int steps = pacer_.takeSteps(); steps > 0 && !engine_.quitRequested; --steps) step();
}

// A paused game plans nothing: what a resume owes is that of a slow frame, since the pause is paid apart.
void Game::willFrameIn(double seconds) {
    if (!paused_) pacer_.willLookIn(seconds);
}

void Game::step() {
    engine_.messages.age(stepSeconds);
    startScene_.step();
    if (inGameScene())
        gameScene_.step();
    else if (load_.requested)
        loadGameScene();
}

double Game::secondsUntilDue() const {
    if (paused_) return Component::never;
    if (!inGameScene()) return 0;
    const double due = std::min({startScene_.secondsUntilDue(), gameScene_.secondsUntilDue(),
                                 engine_.messages.secondsUntilOneGoes()});
    return std::max(due - pacer_.secondsOwed(), 0.0);
}

bool Game::tap(std::string_view handler, int argument) {
    const Bindings::Handler* call = engine_.ui.handler(handler);
    if (!call) return false;
    payAbsence();
    (*call)(argument);
    return true;
}

void Game::pause() {
    payAbsence();
    pacer_.willLookIn(0);
    paused_ = true;
    notify(&Component::onPause);
}

void Game::resume() {
    if (!std::exchange(paused_, false)) return;
    pacer_.wasAbsent();
    notify(&Component::onResume);
}

void Game::loseFocus() {
    payAbsence();
    notify(&Component::onFocusLost);
}

void Game::loadGameScene() {
    if (load_.progress < SceneLoad::built) {
        populateGameScene(gameScene_);
        load_.progress = SceneLoad::built;
    } else if (load_.activationAllowed) {
        gameScene_.start();
        gameScreen_.show();
        load_.done = true;
    }
}

// Until it has started the game scene holds a blank record, which a pause would write over the save.
void Game::notify(void (Component::*event)()) {
    if (inGameScene()) gameScene_.notify(event);
}

// An absence is measured from the last save, so it has to be paid before anything that might save: a step,
// a tap, or the loss of focus that a lock screen brings. A machine falls asleep without warning; the pause
// that could not come before follows here, and its save keeps a second nap from paying for the first again.
void Game::payAbsence() {
    if (!pacer_.wasAbsent()) return;
    notify(&Component::onResume);
    notify(&Component::onPause);
}

} // namespace morvane
