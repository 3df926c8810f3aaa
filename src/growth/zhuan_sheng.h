// The rebirth pool (zhuan sheng): the panel of rebirth and of meditation.
#pragma once

#include "platform/component.h"
#include "platform/masked.h"

namespace morvane {

struct MeditationStat;

class ZhuanSheng final : public Component {
public:
    explicit ZhuanSheng(Scene& scene) : Component(scene, "ZhuanSheng", 0.8f) {}

    void expose(Exposer& ui) override;
    void start() override;

    void refreshZhuanShengPanel();
    /// Asks before a rebirth, or says why there can be none while the realm is not what holds it off. The
    /// panel is refreshed first.
    void askRebirth();
    /// Be reborn.
    void zhuanSheng();
    /// Shows the four tiers of meditation on a stat, 1 to 6.
    void choice(int statNumber);
    /// Meditate: buys a tier, 1 to 4, for the chosen stat.
    void minXiang(int tierNumber);

    Node zhuanShengGo;     ///< Asks before a rebirth.
    Node jiaChengChoiceGo; ///< The tier view.

private:
    void refreshMinXiang();
    void showTiers(const MeditationStat& stat);
    void showTierView(bool shown);

    List carriedStats_;  ///< Each stat now, and after a rebirth.
    Label blessingNote_; ///< What the tower blessing adds to the stats now; hidden while there is none.
    Label requirement_;
    Lock lock_;              ///< On the rebirth buttons, while the realm falls short of the next rebirth.
    Refusal rebirthRefused_; ///< Why there can be no rebirth, such as a tower blessing held, while the lock
                             ///< is not shown.
    List meditationStats_;
    Node minXiangImgGo;       ///< The meditation's picture, whose place the tier view takes.
    Label mxAddText;          ///< The bonuses bought.
    Label mxCntText;          ///< Meditations used and allowed, in the tier view.
    Label mxCntText2;         ///< The same on the panel.
    Label zhenHunShiText;     ///< Soul stones held.
    Label dangQianXuanZeText; ///< The chosen stat.
    List mxLeiXingText;       ///< The four tiers.
    MaskedInt curChoice;      ///< The chosen stat's number; 0 for none.
};

} // namespace morvane
