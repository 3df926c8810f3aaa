// The pet bar (chong wu lan): the stored pets, of which the first is the secondary pet.
#pragma once

#include "platform/component.h"

namespace morvane {

class ChongWuLan final : public Component {
public:
    explicit ChongWuLan(Scene& scene) : Component(scene, "ChongWuLan", 0.8f) {}

    void expose(Exposer& ui) override;

    /// Redraws the bar and clears the selection.
    void openChongWuLan();
    /// Selects the pet in a slot and offers the three actions.
    void choiceChongWu(int x);

    void chuZhanChongWu(); ///< Deploys the selected pet; the active one takes its slot.
    void fuChongChuZhan(); ///< Makes it the secondary pet.
    void fangSheng();      ///< Releases it, for feed.

    Node page;
    Node gongNengXuanZeGo; ///< The action panel.

private:
    static constexpr int noSelection = -1;

    void finishAction();

    int xuanZhongChongWu = noSelection; ///< The selected slot.
    Label xuanZhongChongText;           ///< The selected pet's level and name.
    Image selectedImage_;
    List selectedTraits_;
    Label chongWuCntText; ///< How full the bar is.
    List chongWuLanBt;    ///< The nine slots.
};

} // namespace morvane
