/*
 * Pays a reward into the live record: the amounts first, then the one kind of items that the
 * variant holds, for which the overloads of give() are chosen by type. Room in the bags and saving
 * are left to the caller.
 */
#include "online/reward.h"

#include "rules/wu_pin_ku.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

void give(std::monostate) {}

void give(const Stacks& gift) {
    // Eggs go to the pets' own bag, everything else to the backpack.
    auto& bag = gift.kind == Consumable::petEgg ? player().chongWu.beiBaoLan : player().beiBaoLan;
    for (int i = 0; i < gift.stacks; ++i) bag.push_back(WuPinKu::single->make(gift.kind, gift.count));
}

void give(const PillSet& set) {
    for (const PillKind kind : set.kinds)
        player().beiBaoLan.push_back(WuPinKu::single->make(kind, set.tier, set.count));
}

void give(const Piece& piece) {
    player().beiBaoLan.push_back(WuPinKu::single->make(piece.kind, piece.quality));
}

} // namespace

void Reward::grant() const {
    // Qualified, because the plain name would find this member function instead.
    morvane::grant(amounts);
    std::visit([](const auto& gift) { give(gift); }, items);
}

} // namespace morvane
