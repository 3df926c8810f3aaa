/*
 * Runs the logout as a coroutine, so that nothing after the awaited sign-out happens before it has
 * finished.
 */
#include "state/log_out.h"

#include "platform/engine.h"
#include "platform/services.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

namespace morvane {

void LogOut::expose(Exposer& ui) {
    ui.handler("logOut", [this] { logOut(); });
}

void LogOut::logOut() {
    launch(signOutAndQuit());
}

Task<> LogOut::signOutAndQuit() {
    co_await services().accounts.signOut();
    services().playTime.exit();
    prefs().setInt(playTimeCheckPassedKey, 0);
    // Saves before the quit is requested, so that the file holds the latest progress.
    saveGame();
    engine().quitRequested = true;
}

} // namespace morvane
