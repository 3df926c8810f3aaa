// Who waits at each stage of the dungeons.
#pragma once

#include "platform/random.h"
#include "towers/dungeons/dungeons.h"

namespace morvane {

/// Stages count from 1. A treasure ground draws the realm; a forest draws nothing.
Data::MonsterData makeStageMonster(Random& random, const Dungeon& dungeon, int stage);

} // namespace morvane
