// Who waits at each stage of the dungeons.
#pragma once

#include "platform/random.h"
#include "towers/dungeons/dungeons.h"

namespace morvane {

/// Both ends included.
struct RealmRange {
    int lowest, highest;
};

/// The realms that a stage's monster may have. Stages count from 1.
RealmRange realmsAt(const Dungeon& dungeon, int stage);

/// A treasure ground draws the realm; a forest draws nothing.
Data::MonsterData makeStageMonster(Random& random, const Dungeon& dungeon, int stage);

} // namespace morvane
