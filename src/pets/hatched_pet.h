// The card that shows the pet an egg has just hatched, and where it went, until the player taps on.
#pragma once

#include "platform/bindings.h"
#include "state/records.h"

namespace morvane {

class HatchedPet {
public:
    void expose(Exposer& ui);
    /// `active` tells whether the pet became the active one, or joined the pet bar.
    void show(const Data::ChongWuData& pet, bool active);

private:
    Node hatchedGo_;
    Image portrait_;
    Label name_, quality_, place_;
};

} // namespace morvane
