#include "growth/experience.h"

#include <algorithm>
#include <array>
#include <limits>

namespace morvane {
namespace {

/// Each level up to `lastLevel` costs `factor` times the level before it.
struct Band {
    Long lastLevel;
    float factor;
};

constexpr Long firstCost = 1000;
constexpr Long highest = std::numeric_limits<Long>::max();
constexpr std::array<Band, 8> bands{{{20, 1.35f},
                                     {30, 1.25f},
                                     {40, 1.1f},
                                     {50, 1.05f},
                                     {80, 1.03f},
                                     {160, 1.05f},
                                     {270, 1.08f},
                                     {highest, 1.1f}}};

} // namespace

// Every level is its own float step, so a power of the factor would give other costs.
Long getUpExp(Long Lv) {
    Long cost = firstCost;
    Long level = 1;
    for (const Band& band : bands)
        for (; level < std::min(Lv, band.lastLevel) && cost < highest; ++level)
            cost = scaled(cost, band.factor);
    return cost;
}

} // namespace morvane
