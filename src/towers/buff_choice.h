// The offer of five blessings that holds up a run of the Desire tower until one is taken: free, or half as
// strong again for an ad card.
#pragma once

#include "platform/component.h"
#include "towers/blessings.h"

namespace morvane {

class BuffChoice final : public Component, public Single<BuffChoice> {
public:
    explicit BuffChoice(Scene& scene) : Component(scene, "BuffChoice") {}

    void expose(Exposer& ui) override;

    /// Offers the blessings of level `x`, with the first kind selected.
    void openBuffChoice(int x);
    /// Selects kind `x`, 1 to 5.
    void choice(int x);
    /// Takes the selected blessing: free for 0, boosted for 1.
    void ok(int x);
    /// Closes the offer untaken.
    void withdraw() { buffGo.hide(); }

private:
    Blessing selected() const { return {curBuffLv, curChoice}; }
    void draw();

    MaskedInt curBuffLv = 1; ///< The level on offer.
    MaskedInt curChoice = 1; ///< The selected kind.

    Node buffGo;         ///< The offer itself.
    Label buffLvText;    ///< Its level.
    Label curChoiceText; ///< The selected kind's name.
    Label adCardText_;
    List offers_;
};

} // namespace morvane
