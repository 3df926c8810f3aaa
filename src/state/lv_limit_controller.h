// The gates before the six features that open at a realm level. A rebirth opens them all for good.
#pragma once

#include "platform/component.h"

#include <functional>

namespace morvane {

/// Whether the character has reached this realm level, or has been reborn.
bool passesLevelGate(Long firstLevel);

class LvLimitController final : public Component {
public:
    explicit LvLimitController(Scene& scene) : Component(scene, "LvLimitController", 0.8f) {}

    void expose(Exposer& ui) override;

    void moTaLimit();       ///< Towers.
    void tianFuLimit();     ///< Element paths.
    void chongWuLimit();    ///< Pets.
    void shuFaLimit();      ///< Spells.
    void zhuanShengLimit(); ///< Rebirth.
    void worldBossLimit();

    /// Fills the tower panel.
    std::function<void()> openMoTa = [] {};

private:
    /// Shows the refusal when the character is not admitted.
    bool admits(Long firstLevel, std::string_view refusal) const;
};

} // namespace morvane
