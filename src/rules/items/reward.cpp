/*
 * Hands out a reward: first the amounts, then the items, where `std::visit` picks the `give`
 * overload for the type held. New items come from `WuPinKu` and go to the live player record.
 */
#include "rules/items/reward.h"

#include "rules/items/wu_pin_ku.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

// A reward of amounts alone holds this type, and `std::visit` needs an overload for it.
void give(std::monostate) {}

void give(const Stacks& gift) {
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
    // The qualification is needed, since the member `grant` hides the free function.
    morvane::grant(amounts);
    std::visit([](const auto& gift) { give(gift); }, items);
}

std::string Reward::sprite() const {
    if (const auto* stacks = std::get_if<Stacks>(&items)) return spriteOf(stacks->kind);
    // The last kind stands for the set: `allPills` shows the true-defence pill.
    if (const auto* pills = std::get_if<PillSet>(&items))
        return pillOf(pills->kinds.back()).sprite(pills->tier);
    if (const auto* piece = std::get_if<Piece>(&items))
        return equipmentOf(piece->kind, piece->quality).sprite();
    return spriteOf(amounts.begin()->stock);
}

} // namespace morvane
