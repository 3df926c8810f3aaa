// The seven magics of which the deployed pet knows three. Each raises one of the character's figures by a
// share of itself.
#pragma once

#include "state/records.h"

namespace morvane {

class Duel;

/// Casts those of the pet's magics that come with the character's `landedHits`th hit.
void castPetMagics(Duel& duel, const Data::ChongWuData& pet, int landedHits);

} // namespace morvane
