// Pieces of equipment that are won together, from an expedition boss or on a treasure ground.
#pragma once

#include "rules/items/equipment.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace morvane {

class Bundle {
public:
    struct Piece {
        constexpr Piece(EquipmentClass ofClass = {}, int atLevel = 0) : kind(ofClass), level(atLevel) {}

        EquipmentClass kind;
        int level;
    };

    /// One to six, in the order in which they enter the backpack.
    constexpr Bundle(std::initializer_list<Piece> pieces) : count_(pieces.size()) {
        std::ranges::copy(pieces, pieces_.begin());
    }

    std::span<const Piece> pieces() const { return {pieces_.data(), count_}; }
    /// "两件"
    std::string_view countWords() const;
    /// Makes the pieces and puts them into the backpack, whatever room it has. It does not save.
    void grant(Quality quality) const;

private:
    static constexpr std::size_t capacity = 6;

    std::array<Piece, capacity> pieces_{};
    std::size_t count_;
};

} // namespace morvane
