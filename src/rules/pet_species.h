// The three species of pet, with the constants that a hatchling takes into its own record.
#pragma once

#include <array>
#include <string_view>

namespace morvane {

enum class PetSpecies { rabbit, fish, starfish };

/// The values of `zhuanShuMoFa`, a species' exclusive magic.
namespace exclusive_magic {
inline constexpr int none = 0;
inline constexpr int soulBlast = 1;
inline constexpr int siphonBarrier = 2;
} // namespace exclusive_magic

/// A magic slot holds an id from 1 to this.
inline constexpr int petMagicCount = 7;

struct PetSpeciesInfo {
    PetSpecies species;
    std::string_view name;
    float statGain; ///< For each point of quality.
    float minGrowth, maxGrowth;
    float growthGain; ///< For each point of quality.
    int exclusiveMagic;
};

inline constexpr std::array<PetSpeciesInfo, 3> petSpeciesTable{{
    {PetSpecies::rabbit, "刺客兔", 0.05f, 0.001f, 0.0015f, 0.001f, exclusive_magic::none},
    {PetSpecies::fish, "浮灵鱼", 0.06f, 0.0012f, 0.0018f, 0.0012f, exclusive_magic::soulBlast},
    {PetSpecies::starfish, "虚空海星", 0.055f, 0.0012f, 0.0015f, 0.0011f, exclusive_magic::siphonBarrier},
}};

constexpr const PetSpeciesInfo& infoOf(PetSpecies species) {
    return petSpeciesTable.at(static_cast<std::size_t>(species));
}

} // namespace morvane
