// The part of the pet panel that shows the active pet.
#pragma once

#include "platform/bindings.h"
#include "state/records.h"

#include <array>

namespace morvane {

class PetCard {
public:
    void expose(Exposer& ui);
    /// From the live record.
    void redraw();

private:
    void showNoPet();
    void showIdentity(const Data::ChongWuData& pet);
    void showExperience(const Data::ChongWuData& pet);
    void showStats(const Data::ChongWuData& pet);
    void showMagics(const Data::ChongWuData& pet);

    Node noPetGo_;
    Image liHuiImage; ///< The portrait.
    Label nameText, LvText, expText;
    Label pinZhiText;     ///< Quality.
    Label chengZhangText; ///< Growth.
    Bar expSlider;
    List stats_;                   ///< Each with its name as the title and its figures as the note.
    Label zhanDouLiText;           ///< Power.
    std::array<Label, 3> moFaText; ///< The magics.
    Label zhuanShuMoFaText;        ///< The exclusive magic.
    Label exclusiveEffect_;        ///< Its explanation, which is too long to read while it floats.
};

} // namespace morvane
