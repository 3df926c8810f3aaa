#include "scene/game.h"

#include "scene/game_scene.h"

namespace morvane {

Game::Game(const Device& device) : engine_(device), pacer_(engine_.clock), gameScene_(engine_) {
    Exposer ui(engine_.ui, "Game");
    ui.widget("gameScreen", gameScreen_);
    ui.widget("floatingMessages", engine_.messages.list());
    loadGameScene();
}

void Game::frame() {
    if (paused_) return;
    payAbsence();
    for (int steps = pacer_.takeSteps(); steps > 0 && !engine_.quitRequested; --steps) step();
}

void Game::step() {
    engine_.messages.age(stepSeconds);
    gameScene_.step();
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
    paused_ = true;
    gameScene_.notify(&Component::onPause);
}

void Game::resume() {
    if (!std::exchange(paused_, false)) return;
    pacer_.wasAbsent();
    gameScene_.notify(&Component::onResume);
}

void Game::loseFocus() {
    payAbsence();
    gameScene_.notify(&Component::onFocusLost);
}

void Game::loadGameScene() {
    populateGameScene(gameScene_);
    gameScene_.start();
    gameScreen_.show();
}

// An absence is measured from the last save, so it has to be paid before anything that might save: a step,
// a tap, or the loss of focus that a lock screen brings. A machine falls asleep without warning; the pause
// that could not come before follows here, and its save keeps a second nap from paying for the first again.
void Game::payAbsence() {
    if (!pacer_.wasAbsent()) return;
    gameScene_.notify(&Component::onResume);
    gameScene_.notify(&Component::onPause);
}

} // namespace morvane
