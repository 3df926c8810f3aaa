// Tells the actions that save from those that do not.
#pragma once

#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "state/save/save_codec.h"

#include <functional>

namespace morvane {

/// Whether the file holds the live record as it is now.
inline bool isSaved() {
    return PlayerSaveProgress::single->savedBytes() == encodeSave(player());
}

/// Whether the game is saved during `action`.
inline bool savesDuring(const std::function<void()>& action) {
    player().logoutTime = {};
    action();
    return player().logoutTime != DateTime();
}

} // namespace morvane
