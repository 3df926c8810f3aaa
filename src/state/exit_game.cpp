/*
 * Logs the reason and saves at once on pause and on lost focus.
 */
#include "state/exit_game.h"

#include "state/player_save_progress.h"

namespace morvane {

void ExitGame::onPause() {
    log("暂停存档");
    saveGame();
}

void ExitGame::onFocusLost() {
    log("失焦存档");
    saveGame();
}

} // namespace morvane
