// Who guards each floor of the two towers. Floors count from 0. Making a guard draws its name and then its
// prefix; its figures follow from the floor alone.
#pragma once

#include "platform/random.h"
#include "state/records.h"

namespace morvane {

Data::MonsterData makeDesireMonster(Random& random, Long floor);
Data::MonsterData makeEndlessMonster(Random& random, Long floor);

} // namespace morvane
