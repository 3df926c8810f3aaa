// The day's blessing on the tower panel. It strengthens the character everywhere but in the Desire tower,
// costs nothing, and may be changed at will until the next refill of the passes ends it.
#pragma once

#include "platform/bindings.h"
#include "towers/blessings.h"

namespace morvane {

class DailyBlessing {
public:
    void expose(Exposer& ui);
    void draw();

    /// Picks blessing 1 to 12, or clears it with 0, and returns what to tell the player.
    std::string pick(int number);

    static constexpr bool isChoice(Long number) {
        return number >= 0 && number <= Long{Blessing::levelCount} * Blessing::lastingKindCount;
    }

    Node ciFuGo; ///< The picker.

private:
    void drawChoices();
    void drawHeld(std::string_view name, std::string_view effect);

    Label jinRiCiFuText; ///< Today's blessing.
    Label effectText_;
    std::array<Label, Blessing::levelCount> levelTexts_;
    std::array<List, Blessing::levelCount> choices_;
};

} // namespace morvane
