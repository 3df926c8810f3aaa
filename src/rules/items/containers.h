// The player's bags and bars, and how much they hold. Some rewards overfill them, so a list may be found
// longer.
#pragma once

#include "state/player_manager.h"

namespace morvane {

inline constexpr std::size_t backpackCapacity = 64;
inline constexpr std::size_t equipmentBarCapacity = 10;
inline constexpr std::size_t petBagCapacity = 14;
/// The stored pets, beside the active one.
inline constexpr std::size_t petBarCapacity = 9;

inline bool backpackHasRoomFor(std::size_t items) {
    return player().beiBaoLan.size() + items <= backpackCapacity;
}

inline bool backpackIsFull() {
    return !backpackHasRoomFor(1);
}

/// Drops the stacks that are used up.
inline void clear0WuPin(std::vector<Data::WuPinData>& bag) {
    std::erase_if(bag, [](const Data::WuPinData& item) { return item.wuPinShuLiang <= 0; });
}

} // namespace morvane
