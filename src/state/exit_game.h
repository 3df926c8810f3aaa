// Saves whenever the app might not come back, and has the absence paid when it does.
#pragma once

#include "platform/component.h"

#include <functional>

namespace morvane {

class ExitGame final : public Component {
public:
    explicit ExitGame(Scene& scene) : Component(scene, "ExitGame") {}

    void onPause() override;
    void onResume() override { payAbsence(); }
    void onFocusLost() override;

    /// Pays the experience of the time since the last save.
    std::function<void()> payAbsence = [] {};
};

} // namespace morvane
