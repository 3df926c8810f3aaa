// The tower (mo ta) panel: a page for each tower with its passes and its sweep, and the day's blessing.
#pragma once

#include "platform/component.h"
#include "towers/daily_blessing.h"

namespace morvane {

class MoTa final : public Component, public Single<MoTa> {
public:
    explicit MoTa(Scene& scene) : Component(scene, "MoTa") {}

    void expose(Exposer& ui) override;

    /// Opens the Desire tower's page.
    void openMoTa();
    /// Opens the Endless tower's page, which is also when its title is earned.
    void openMoTa1();
    /// Opens the page that is on show anew.
    void reopen() { choiceMoTa == Page::desire ? openMoTa() : openMoTa1(); }

    /// Sweeps (sao dang) the Desire tower for a pass.
    void saoDangMoTa();
    /// Sweeps the Endless tower for a pass and one of the day's ad cards.
    void saoDangMoTa1();
    /// Picks the day's astral (xing jie) blessing, 1 to 12, or clears it with 0.
    void choiceXingJieBuff(int x);
    /// Shows the day's blessing (ci fu).
    void openCiFu() { blessing.draw(); }
    /// Shows the passes, the best floors and what the sweeps would take and bring.
    void drawTowers();

    DailyBlessing blessing;

private:
    enum class Page { desire, endless };

    void openPage(Page page);
    /// The first opening of a day refills the passes and ends the blessing. Until then yesterday's hold.
    void refreshPass();
    void drawTowerTotals();

    Page choiceMoTa = Page::desire; ///< The page on show.

    Node moTa1Go, moTa2Go;                      ///< The pages of the Desire and the Endless tower.
    Label curMaxText, curMax1Text;              ///< Their best floors.
    Label passCardNumb1Text, passCardNumb2Text; ///< Their passes.
    Label wuJinSuiPianText;                     ///< The endless fragments.
    Label desireSweepText_, endlessSweepText_, adCardText_;
    Refusal desireSweepRefused_, endlessSweepRefused_;
    std::array<Label, 6> totalTexts_; ///< The character as the Desire tower measures it.
};

} // namespace morvane
