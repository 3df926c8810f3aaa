// The fight screen's view of both sides' figures. It shows them as they were when it was opened.
#pragma once

#include "platform/bindings.h"

#include <array>

namespace morvane {

class Duel;

class AttributeComparison {
public:
    void expose(Exposer& ui);
    void open(const Duel& duel);
    void close() { seeAttGo.hide(); }

private:
    static constexpr std::size_t figureCount = 6;

    Node seeAttGo; ///< The view itself.
    std::array<Label, figureCount> playerLines_, monsterLines_;
};

} // namespace morvane
