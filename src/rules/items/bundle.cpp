/*
 * Words a bundle's size and hands its pieces over in order; `countWords` needs one to six pieces,
 * so two pieces read index 1, "两件".
 */
#include "rules/items/bundle.h"

#include "rules/items/wu_pin_ku.h"
#include "state/player_manager.h"

namespace morvane {

std::string_view Bundle::countWords() const {
    constexpr std::array<std::string_view, capacity> words{"一件", "两件", "三件", "四件", "五件", "六件"};
    return words.at(count_ - 1);
}

void Bundle::grant(Quality quality) const {
    for (const Piece& piece : pieces())
        player().beiBaoLan.push_back(WuPinKu::single->make(piece.kind, quality, piece.level));
}

} // namespace morvane
