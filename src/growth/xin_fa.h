// The mind-method (xin fa) panel. It only shows: the levels rise by books, which are read in the backpack.
#pragma once

#include "platform/component.h"

namespace morvane {

class XinFa final : public Component {
public:
    explicit XinFa(Scene& scene) : Component(scene, "XinFa") {}

    void expose(Exposer& ui) override;
    void openXinFa();

    Node page;

private:
    List methods_;
    Label zongJiXinLiHuoQuText; ///< The experience that all three add.
};

} // namespace morvane
