// The resource paths of the pictures of a fight.
#pragma once

#include "state/records/fight.h"

namespace morvane {

inline std::string spriteOf(const Data::MonsterData& monster) {
    return "怪物/" + monster.name.get();
}

/// The landscape of a place of the world map, a tower, a dungeon or the world boss.
inline std::string backdropNamed(std::string_view place) {
    return "背景/区域/" + std::string(place);
}

} // namespace morvane
