// The expedition (shen you) panel. It sweeps (sao dang) a conquered area by the device's clock, also while
// the game is closed, and pays the sweep at the first refresh after its end.
#pragma once

#include "expedition/area_pages.h"
#include "platform/component.h"

namespace morvane {

class ShenYou final : public Component, public Single<ShenYou> {
public:
    explicit ShenYou(Scene& scene) : Component(scene, "ShenYou") {}

    void expose(Exposer& ui) override;

    /// Refreshes the panel, and collects a sweep that is due.
    void openShenYou();
    void choice(int x);

    // The sweep buttons, named by the payouts that they ask for.
    void saoDang50() { sweep(1); }
    void saoDang250() { sweep(5); } ///< Five sweeps, not 250.
    void saoDang1000() { sweep(20); }
    void saoDang1500() { sweep(30); }
    void saoDangAll();

private:
    void sweep(int runsAsked);
    /// Gives the message that tells how it went.
    std::string_view startSweep(int runsAsked);
    /// Empty when a sweep may start.
    std::string_view refusal() const;
    /// Shows as switched off the sweep buttons that could only refuse.
    void showRefusal();
    /// Collects the sweep's income (shou yi).
    void shenYouShouYi();
    /// Of the sweep that has been started.
    double secondsLeft() const;
    /// The share of it that has passed.
    float shareDone() const;
    void showIdle();
    void showSweeping();

    MaskedInt dangQianArea; ///< The chosen area, 0 for none. It outlasts every refresh.

    AreaPages pages_;
    Label shuoMingText; ///< The description.
    Node sweepButtons_;
    Node shenYouAllGo;     ///< The one of them that has to be unlocked.
    Node sweepRefused_;    ///< Shown while a tap on them would be refused.
    Refusal fightRefused_; ///< Why no boss can be challenged now.
    Image sweptImage_;     ///< Shown while a sweep is running.
    Bar sweepBar_;         ///< How far it has come.
};

} // namespace morvane
