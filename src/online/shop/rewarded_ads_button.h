// The button that plays a video for an ad card. The card is paid on closing, watched to the end or not.
#pragma once

#include "platform/component.h"
#include "platform/services.h"

namespace morvane {

class RewardedAdsButton final : public Component {
public:
    RewardedAdsButton(Scene& scene, int adId) : Component(scene, "RewardedAdsButton"), _adId(adId) {}

    void expose(Exposer& ui) override;
    void start() override { log("调用！！！"); }

    void LoadRewardVideoAd();
    void RequestPermission();

private:
    Task<> loadWhenReady();
    void PlayRewardVideoAd();
    void getAdsReward();
    void onLoaded();
    void onClosed();

    int _adId; ///< The ad space.
    /// Replacing it disposes of the earlier ad, whose callbacks then no longer come.
    std::unique_ptr<RewardedAd> ad_;
};

} // namespace morvane
