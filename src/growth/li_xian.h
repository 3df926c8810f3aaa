// Offline earnings (li xian): cultivation goes on while the game is closed or in the background.
#pragma once

#include "platform/component.h"

namespace morvane {

class LiXian final : public Component, public Single<LiXian> {
public:
    explicit LiXian(Scene& scene) : Component(scene, "LiXian") {}

    void expose(Exposer& ui) override;

    /// Pays the experience and the fights of the time since the last save, and reports them.
    void liXianShouYi();
    /// Pays the experience alone and in silence: a stay in the background (qie ping) earns no fights.
    void liXianShouYiQiePing();

private:
    /// The seconds away that have not been paid yet; from now on they count as paid.
    Long claimAbsence();

    Node liXianGo;            ///< The report.
    Label shiChangText;       ///< Time away.
    Label xingLiText;         ///< Experience earned.
    Label liXianFightCntText; ///< Fights waiting to be paid.

    Long paidSave_ = -1; ///< The count of the save from which the last absence was measured ...
    double paid_ = 0;    ///< ... and the seconds since that save that have been paid.
};

} // namespace morvane
