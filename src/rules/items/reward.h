// What a sign-in, a shop, a gift code or an event hands out, in a form that fits a constant table:
//
//     constexpr Reward prize{{{Stock::daoStones, 2000}}, PillSet{allPills, 5, 10}};
#pragma once

#include "rules/items/equipment.h"
#include "rules/items/pills.h"
#include "rules/stocks.h"

#include <initializer_list>
#include <variant>

namespace morvane {

/// Up to four amounts, held by value: a price, or the stocks of a reward.
class Amounts {
public:
    constexpr Amounts() = default;
    constexpr Amounts(std::initializer_list<Amount> amounts) {
        for (const Amount& amount : amounts) amounts_.at(count_++) = amount;
    }

    constexpr const Amount* begin() const { return amounts_.data(); }
    constexpr const Amount* end() const { return begin() + count_; }
    constexpr std::size_t size() const { return count_; }

private:
    std::array<Amount, 4> amounts_{};
    std::size_t count_ = 0;
};

/// So many separate stacks of a consumable. Eggs go into the pet bag, all else into the backpack.
struct Stacks {
    Consumable kind;
    Long count = 1;
    int stacks = 1;
};

/// One stack of each of several kinds of pill, in the order given.
struct PillSet {
    std::span<const PillKind> kinds;
    int tier;
    Long count;
};

inline constexpr std::array allPills{PillKind::attack,     PillKind::defence,    PillKind::health,
                                     PillKind::critical,   PillKind::dodge,      PillKind::speed,
                                     PillKind::trueDamage, PillKind::trueDefence};
/// The kinds that the first two tiers have.
inline constexpr std::span<const PillKind> basicPills{allPills.data(), 6};

/// A freshly rolled piece of equipment, not enhanced.
struct Piece {
    EquipmentClass kind;
    Quality quality;
};

struct Reward {
    Amounts amounts{};
    std::variant<std::monostate, Stacks, PillSet, Piece> items{};

    /// Each item becomes a new entry, however full its bag is: the caller tests for room, and saves.
    void grant() const;
    /// The picture of its items or, without any, of its first amount.
    std::string sprite() const;
};

} // namespace morvane
