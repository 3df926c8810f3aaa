// What each stage of the dungeons pays: materials in a forest, advanced equipment on a treasure ground.
#pragma once

#include "platform/random.h"
#include "towers/dungeons/dungeons.h"

#include <vector>

namespace morvane {

/// Pays a won stage, and returns what the log calls each thing won. It does not test the backpack's room,
/// which the dungeon's gate has seen to, and it does not save.
std::vector<std::string> payStage(Random& random, const Dungeon& dungeon, int stage);

/// How much equipment all ten stages bring.
std::size_t piecesOfFullRun(const Dungeon& dungeon);

} // namespace morvane
