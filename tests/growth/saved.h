// Tells the actions that save from those that do not.
#pragma once

#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "state/save/save_codec.h"

namespace morvane {

/// Whether the file holds the live record as it is now.
inline bool isSaved() {
    return PlayerSaveProgress::single->savedBytes() == encodeSave(player());
}

} // namespace morvane
