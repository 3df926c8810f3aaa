// How strong the monsters of each area are.
#pragma once

#include "platform/random.h"
#include "state/records.h"

namespace morvane {

/// Draws health, attack, defence and the three bases, for an area of which `tenths` have been cleared.
void drawFieldFigures(Data::MonsterData& monster, Random& random, int area, int tenths);

} // namespace morvane
