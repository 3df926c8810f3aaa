// The monsters of the world map.
#pragma once

#include "platform/random.h"
#include "state/records.h"

namespace morvane {

/// One monster of an area from 1 to 150. They grow with the area's `progress`, from 0 to 100.
/// Outside the world there is only its watcher.
Data::MonsterData makeFieldMonster(Random& random, int area, int progress);

} // namespace morvane
