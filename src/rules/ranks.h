// The ladder of ranks (zhi jie), which the character climbs by the level of the highest element path.
#pragma once

#include "platform/numbers.h"

#include <array>
#include <string_view>

namespace morvane {

struct Rank {
    int index; ///< 0 to 7, and the number of its badges.
    std::string_view name;
    Long pathLevel; ///< The level that earns it.
    float spellBonus;
    Long luck;
};

inline constexpr std::array<Rank, 8> rankLadder{{
    {0, "入门术士", 0, 0, 0},
    {1, "初阶术士", 4, 0, 20},
    {2, "中阶术士", 8, 0.1f, 40},
    {3, "高阶术士", 12, 0.2f, 60},
    {4, "术法大师", 16, 0.3f, 80},
    {5, "术法宗师", 20, 0.4f, 100},
    {6, "术法圣者", 24, 0.5f, 120},
    {7, "传说之境术士", 28, 0.6f, 140},
}};

const Rank& rankEarnedBy(Long highestPathLevel);
/// The rank that the live record names; the lowest for any other text.
const Rank& currentRank();

} // namespace morvane
