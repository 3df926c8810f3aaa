// Stands where an ad service would: a screen that says so, a short countdown and a close button. It reads
// nothing from the device and sends nothing anywhere.
#pragma once

#include "platform/component.h"
#include "platform/services/rewarded_ads.h"

namespace morvane {

class AdStandIn final : public Component, public RewardedAds {
public:
    explicit AdStandIn(Scene& scene) : Component(scene, "Ad") {}
    void expose(Exposer& ui) override;
    void update() override;
    /// The countdown of a video runs on screen.
    double secondsUntilDue() const override { return playing_ && secondsLeft_ > 0 ? 0 : never; }

    void initialise(const AdConfig& config, const AdPrivacy& privacy) override;
    bool initialised() const override { return initialised_; }
    /// There is no advertiser to tell, and no permission that the stand-in needs.
    void reportActions(const std::vector<AdUserAction>& /*actions*/) override {}
    void requestPermissions() override {}
    std::unique_ptr<RewardedAd> makeAd(int adSpaceId) override;

private:
    class Video;

    Task<void> becomeReady();
    /// Calls back in the next frame, unless the video has been disposed of by then.
    void tell(const Video& video, std::function<void()> callback);
    void play(const Video& video);
    void close();
    void redraw();

    bool initialised_ = false;
    const Video* playing_ = nullptr;
    float secondsLeft_ = 0;
    Node screen_;
    Label countdown_;
    Bar progress_;
};

} // namespace morvane
