// The loading of the next scene, between the component that asks for it and the game that does it. The scene
// is built first, and starts only once its activation is allowed.
#pragma once

namespace morvane {

struct SceneLoad {
    /// The progress of a scene that is built and waits to be activated.
    static constexpr float built = 0.9f;

    bool requested = false;
    bool activationAllowed = false;
    float progress = 0;
    bool done = false;
};

} // namespace morvane
