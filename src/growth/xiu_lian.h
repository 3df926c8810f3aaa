// Cultivation (xiu lian), the idle heart of the game: experience every five seconds, and the breakthrough to
// the next realm level. It runs whichever panel is in front.
#pragma once

#include "growth/experience.h"
#include "growth/player_header.h"
#include "platform/component.h"
#include "platform/masked.h"

namespace morvane {

class XiuLian final : public Component, public Single<XiuLian> {
public:
    explicit XiuLian(Scene& scene) : Component(scene, "XiuLian") {}

    void expose(Exposer& ui) override;
    void start() override { UI(); }
    void update() override;
    double secondsUntilDue() const override;

    /// Breaks through to the next level, when there is experience enough.
    void LvUp();
    void hideBanNotice() { yichangGo.hide(); }

private:
    void UI();
    void enforceBan();
    void showProgress();
    void showRate();
    /// Sitting in meditation (da zuo): the timer and its payment.
    void daZuo();
    void LvUpReward();

    PlayerHeader header_;
    Node yichangGo;     ///< The ban notice.
    Label curLvText;    ///< The realm's name.
    Label ExpText;      ///< Experience held and needed.
    Bar progress_;      ///< The same, as a bar.
    Button tupoButton;  ///< Break through (tu po).
    Bar ExpSlider;      ///< The timer.
    Label ExpRangeText; ///< What the next tick pays.

    MaskedFloat startTime; ///< Seconds toward the next tick.
    MaskedFloat endTime = f32(tickSeconds);

    Watched<Long, Long> shownProgress_;
    int stepsToRateCheck_ = 0;
};

} // namespace morvane
