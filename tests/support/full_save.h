// The largest save that a player is likely to have.
#pragma once

#include "state/records.h"

namespace morvane {

/// Full bags and bars of rare equipment, ten pets, full leaderboards and 15-digit amounts. It is built on
/// the live record, so a game must be running.
Data::PlayerSaveData fullSave();

} // namespace morvane
