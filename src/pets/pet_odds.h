// What a roll from 0 to 100 means for an egg and for a pet's quality.
#pragma once

#include "platform/numbers.h"
#include "rules/pet_species.h"

namespace morvane {

PetSpecies speciesForRoll(float roll);

/// The step, 1, 0 or -1, that a reroll takes from a quality of 0 to 10.
int qualityStepForRoll(Long quality, float roll);

} // namespace morvane
