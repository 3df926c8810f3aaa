// The gates before the six features that open at a realm level. A rebirth opens them all for good.
#pragma once

#include "platform/component.h"

#include <array>
#include <functional>
#include <string>

namespace morvane {

/// Whether the character has reached this realm level, or has been reborn.
bool passesLevelGate(Long firstLevel);
/// What a lock says of the realm level that opens it: "21级".
std::string levelCaption(Long firstLevel);

class LvLimitController final : public Component {
public:
    /// The features behind a gate, in the order of the gates' table.
    enum class Gate { moTa, tianFu, chongWu, shuFa, zhuanSheng, worldBoss };

    explicit LvLimitController(Scene& scene) : Component(scene, "LvLimitController", 0.8f) {}

    void expose(Exposer& ui) override;
    void start() override;
    void update() override { showLocks(); }

    void moTaLimit();       ///< Towers.
    void tianFuLimit();     ///< Element paths.
    void chongWuLimit();    ///< Pets.
    void shuFaLimit();      ///< Spells.
    void zhuanShengLimit(); ///< Rebirth.
    void worldBossLimit();

    /// Fills the tower panel.
    std::function<void()> openMoTa = [] {};

private:
    /// A shut gate's buttons still take a tap, which explains the gate.
    void showLocks();
    /// Shows the refusal when the character is not admitted.
    bool admits(Gate gate) const;

    /// Shown on the buttons of a gate while it is shut, with the level that opens it.
    std::array<Lock, 6> locks_;
    /// For a newcomer's help: the levels at which the features open.
    Label openings_;
};

} // namespace morvane
