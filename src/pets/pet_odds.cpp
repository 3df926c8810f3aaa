#include "pets/pet_odds.h"

#include "rules/pet_stats.h"

namespace morvane {
namespace {

/// A roll that neither rises nor stays falls.
struct QualityOdds {
    float risesUpTo, staysFrom;
};

constexpr float belowAnyRoll = -1;
constexpr float aboveAnyRoll = 101;

// From 8 on a reroll can only lower the quality: the qualities above come from gift codes alone.
constexpr std::array<QualityOdds, maxPetQuality> oddsByQuality{{
    {100, 100},
    {60, 60},
    {35, 35},
    {15, 60},
    {10, 80},
    {6, 94},
    {3, aboveAnyRoll},
    {2, aboveAnyRoll},
    {belowAnyRoll, aboveAnyRoll},
    {belowAnyRoll, aboveAnyRoll},
    {belowAnyRoll, aboveAnyRoll},
}};

} // namespace

PetSpecies speciesForRoll(float roll) {
    if (roll <= 50) return PetSpecies::rabbit;
    return roll < 80 ? PetSpecies::fish : PetSpecies::starfish;
}

int qualityStepForRoll(Long quality, float roll) {
    const QualityOdds& odds = oddsByQuality.at(static_cast<std::size_t>(quality));
    if (roll <= odds.risesUpTo) return 1;
    return roll >= odds.staysFrom ? 0 : -1;
}

} // namespace morvane
