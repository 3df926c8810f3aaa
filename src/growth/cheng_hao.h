// The title (cheng hao) panel. Titles are earned elsewhere in the game; here one of them is put on.
#pragma once

#include "platform/component.h"

namespace morvane {

class ChengHao final : public Component {
public:
    explicit ChengHao(Scene& scene) : Component(scene, "ChengHao") {}

    void expose(Exposer& ui) override;

    /// Lists the titles by the achievements (cheng jiu) as they stand.
    void openChengJiu();
    /// Equips title 1 to 6 at the tier earned so far, which it keeps until it is equipped again.
    void zhuangBeiChengHao(int number);

private:
    List chengHao; ///< Enabled when earned, marked when worn.
};

} // namespace morvane
