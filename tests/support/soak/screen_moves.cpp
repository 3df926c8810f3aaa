/*
 * Turns what the window shows into a list of moves, each a kind, a variant and a closure that
 * carries it out. Live controls give taps, while long lists, text fields and the two keys give the
 * others. The closures refer to the items, the game and the texts, which must outlive them.
 */
#include "support/soak/screen_moves.h"

#include "support/window/scene_items.h"

namespace morvane {
namespace {

std::string textOf(const QQuickItem& item, const char* property) {
    return item.property(property).toString().toStdString();
}

// A control without a handler, such as a tab, is known by its caption.
Move tapOn(PlayDriver& game, QQuickItem& control) {
    std::string kind = actionsOf(control).join(' ').toStdString();
    std::string variant = textOf(control, "argument");
    if (kind.empty()) kind = textOf(control, "label");
    return {std::move(kind), std::move(variant), [&game, &control] { game.click(control); }};
}

Move scrollOf(QQuickItem& view, const std::string& layer, Random& chance) {
    return {"scroll " + layer, textOf(view, "name"), [&view, &chance] {
                // The height is read when the move is made. About one draw in six is negative and
                // aims above the top of the list.
                scrollTo(view, f64(chance.range(-0.2f, 1.0f)) * view.property("contentHeight").toDouble());
            }};
}

void addTyping(std::vector<Move>& moves, PlayDriver& game, const std::string& field,
               std::span<const std::string> texts) {
    // `text` is captured by reference to the caller's storage, so a temporary list would leave the
    // move dangling.
    for (const std::string& text : texts)
        moves.push_back({"type " + field, text, [&game, field, &text] { game.type(field, text); }});
}

bool hasMoreRows(const QQuickItem& item) {
    return item.inherits("QQuickItemView") && item.property("contentHeight").toDouble() > item.height();
}

} // namespace

ScreenMoves movesOnScreen(PlayDriver& game, Random& chance, std::span<const std::string> texts) {
    ScreenMoves moves;
    const std::string layer = frontName(game);
    for (QQuickItem* item : visibleItems(game.reachable())) {
        // One item may give several moves, as these tests do not exclude each other.
        if (isLiveTap(*item)) moves.taps.push_back(tapOn(game, *item));
        if (hasMoreRows(*item)) moves.others.push_back(scrollOf(*item, layer, chance));
        if (item->objectName() == u"field") addTyping(moves.others, game, textOf(*item, "name"), texts);
    }
    moves.others.push_back({"key " + layer, "Esc", [&game] { game.pressEscape(); }});
    moves.others.push_back({"key " + layer, "Enter", [&game] { game.pressEnter(); }});
    return moves;
}

std::string frontName(PlayDriver& game) {
    return game.front() ? textOf(*game.front(), "name") : "";
}

} // namespace morvane
