// What a player starts with.
#pragma once

#include "state/records.h"

#include <cstddef>
#include <string_view>

namespace morvane {

/// While the player still has this name, every start offers the rename panel.
inline constexpr std::string_view defaultPlayerName = "tazeq";
/// The length of the expedition's conquest list.
inline constexpr std::size_t conquestFlagCount = 200;

/// A new game's record, less the items, which are the item factory's to make.
Data::PlayerSaveData newSave(DateTime now);

} // namespace morvane
