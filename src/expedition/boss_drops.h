// The equipment that each expedition boss may leave.
#pragma once

#include "rules/items/bundle.h"

#include <span>
#include <vector>

namespace morvane {

/// The chance of a drop that needs no roll.
inline constexpr int certain = 100;

struct BossDrop {
    int chance; ///< In percent.
    Quality quality;
    std::span<const Bundle> bundles; ///< A draw picks one, if there are several.
};

/// For an area from 1 to 150, in the order of the rolls. The crimson bosses leave none.
std::vector<BossDrop> bossDrops(int area);

} // namespace morvane
