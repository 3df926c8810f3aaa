// What a pet is worth, as the pet panel, the fights and the public record all reckon it. A pet has no stats
// of its own: it takes a share of the character's, by its quality.
#pragma once

#include "rules/pet_species.h"
#include "state/records.h"

#include <string>

namespace morvane {

inline constexpr Long maxPetQuality = 11;

/// "劣质" up to "<color=#FF0000>★魔神★</color>"; "辣鸡" for a quality off the scale.
std::string petQualityLabel(Long quality);
/// A text in the colour of a quality. The two lowest have none.
std::string inPetQualityColour(std::string_view text, Long quality);
/// 1 to 4, one for each three qualities; 0 for a quality off the scale.
int petQualityBand(Long quality);

/// The resource path of the portrait, such as "宠物/刺客兔(0)".
std::string spriteOf(const Data::ChongWuData& pet);

/// The first stored pet, which fights beside the active one; null when there is none.
const Data::ChongWuData* secondaryPet();

/// What each level adds to the magic strength.
float petGrowthRate(const Data::ChongWuData& pet);
/// The rate by which the pet's magics act, and its growth score on the leaderboard.
float petMagicStrength(const Data::ChongWuData& pet);
/// The pet's attack, which is also the damage of its hit.
Long petAttack(const Data::ChongWuData& pet, const Data::PlayerData& owner);

struct PetStats {
    Long attack = 0, defence = 0, health = 0, critical = 0, dodge = 0, speed = 0;

    bool operator==(const PetStats&) const = default;
};

PetStats petStats(const Data::ChongWuData& pet, const Data::PlayerData& owner);
/// One figure for both pets. The secondary pet counts in full.
Long petPower(const PetStats& active, const PetStats& secondary);

} // namespace morvane
