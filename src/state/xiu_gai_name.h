// The rename panel.
#pragma once

#include "platform/component.h"

namespace morvane {

class XiuGaiName final : public Component {
public:
    explicit XiuGaiName(Scene& scene) : Component(scene, "XiuGaiName") {}

    void expose(Exposer& ui) override;
    /// Takes the typed name if it is a fit one (platform/names.h): the default name will do.
    void ok();

    InputField inputField;
};

} // namespace morvane
