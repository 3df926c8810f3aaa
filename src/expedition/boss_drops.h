// The equipment that each expedition boss may leave.
#pragma once

#include "rules/equipment.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

namespace morvane {

struct DroppedPiece {
    constexpr DroppedPiece(EquipmentClass ofClass = {}, int atLevel = 0) : kind(ofClass), level(atLevel) {}

    EquipmentClass kind;
    int level;
};

/// Up to six pieces that drop together, in the order in which they enter the backpack.
class Bundle {
public:
    constexpr Bundle(std::initializer_list<DroppedPiece> pieces) : count_(pieces.size()) {
        std::ranges::copy(pieces, pieces_.begin());
    }

    std::span<const DroppedPiece> pieces() const { return {pieces_.data(), count_}; }

private:
    std::array<DroppedPiece, 6> pieces_{};
    std::size_t count_;
};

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
