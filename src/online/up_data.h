// What the game settles with the backend once at each start: the ban list, then the minimum version, then
// the public record. A step that fails ends the chain until the next start.
#pragma once

#include "platform/component.h"
#include "platform/task.h"

namespace morvane {

/// Not an upload alone: the exchange with the server at each start.
class UpData final : public Component {
public:
    explicit UpData(Scene& scene) : Component(scene, "UpData") {}

    void expose(Exposer& ui) override { ui.widget("version", version); }
    void start() override;

private:
    Task<> checkBan();
    Task<> checkVersion();
    Task<> upData();
    void demandUpdate();
    void pardon();

    Node version; ///< The update notice, which stays until the app is closed.
};

} // namespace morvane
