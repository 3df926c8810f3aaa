// The logout button: the next start goes through the sign-in and the play-time check again.
#pragma once

#include "platform/component.h"

namespace morvane {

class LogOut final : public Component {
public:
    explicit LogOut(Scene& scene) : Component(scene, "LogOut") {}

    void expose(Exposer& ui) override;

    /// Signs out, saves and quits. A failed sign-out ends it there.
    void logOut();

private:
    Task<void> signOutAndQuit();
};

} // namespace morvane
