// How much the player's containers hold. Some rewards overfill them, so a list may be found longer.
#pragma once

#include <cstddef>

namespace morvane {

inline constexpr std::size_t backpackCapacity = 64;
inline constexpr std::size_t equipmentBarCapacity = 10;
inline constexpr std::size_t petBagCapacity = 14;
/// The stored pets, beside the active one.
inline constexpr std::size_t petBarCapacity = 9;

} // namespace morvane
