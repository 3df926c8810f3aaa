/*
 * Leads from a tap to an ad card. A tap starts a task that waits for the ad service, then makes
 * and loads an ad; the loaded callback plays it, and the closed callback pays the card and opens
 * the shop.
 */
#include "online/shop/rewarded_ads_button.h"

#include "online/shop/shop.h"
#include "state/player_manager.h"

namespace morvane {

void RewardedAdsButton::expose(Exposer& ui) {
    ui.handler("LoadRewardVideoAd", [this] { LoadRewardVideoAd(); });
    ui.handler("RequestPermission", [this] { RequestPermission(); });
}

// A player who is spared the ads gets a card for every tap, without limit.
void RewardedAdsButton::LoadRewardVideoAd() {
    // This way round skips onClosed() too, so the card is paid without the shop being opened.
    if (player().isNoAds) return getAdsReward();
    log("点击加载按钮");
    launch(loadWhenReady());
}

void RewardedAdsButton::RequestPermission() {
    // A tap before the service is ready is dropped, not kept for later.
    if (services().ads.initialised()) services().ads.requestPermissions();
}

Task<> RewardedAdsButton::loadWhenReady() {
    RewardedAds& ads = services().ads;
    if (!ads.initialised()) log("未初始化");
    while (!ads.initialised()) co_await nextFrame();
    // The old ad goes before the new one is made, so the button never holds two.
    ad_.reset();
    ad_ = ads.makeAd(_adId);
    ad_->load(
        {.loaded = [this] { onLoaded(); }, .cached = [this] { log("激励视频被 Cache 完毕"); }, .failed = {}});
}

void RewardedAdsButton::PlayRewardVideoAd() {
    if (!services().ads.initialised()) return log("未初始化");
    if (!ad_) return log("[Ads] 未加载好视频,无法播放!");
    RewardedAd::InteractionListener listener;
    listener.closed = [this] { onClosed(); };
    ad_->show(std::move(listener));
}

void RewardedAdsButton::getAdsReward() {
    Float("获得广告卡x1\n广告卡每日清0,请及时使用");
    ++player().money.guangGaoKa;
}

void RewardedAdsButton::onLoaded() {
    PlayRewardVideoAd();
    log("获取广告成功，可以展示广告");
}

void RewardedAdsButton::onClosed() {
    // Paid first, because opening the tab is what draws the counts and rows afresh.
    getAdsReward();
    Shop::single->openGuangGaoShop();
}

} // namespace morvane
