// The three species of pet, with the constants that a hatchling takes into its own record, and their magics.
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

struct PetMagic {
    std::string_view name;
    double rate; ///< How much of the pet's magic strength it is worth.
};

/// The magics (mo fa) by id, from 1.
inline constexpr std::array<PetMagic, 7> moFaNames{{
    {"武器强化魔法", 1.2},
    {"体魄硬化魔法", 1},
    {"生命复苏魔法", 0.75},
    {"力量增幅魔法", 1.5},
    {"速度增幅魔法", 1.5},
    {"感官强化魔法", 1.5},
    {"生命增幅魔法", 1},
}};
inline constexpr int petMagicCount = moFaNames.size();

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
