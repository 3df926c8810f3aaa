/*
 * Taps the rewarded-ad button twice in a row and checks the cards paid, both for a player who has
 * to close the ad first and for one with isNoAds set.
 */
#include "state/player_manager.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace morvane {
namespace {

TEST(AdButton, ASecondTapReplacesAnAdAtAnyStageOfItsLoading) {
    TestGame game;
    for (int steps = 0; steps < 4; ++steps) {
        game.call("RewardedAdsButton.LoadRewardVideoAd");
        game.play(steps / 60.0);
        game.call("RewardedAdsButton.LoadRewardVideoAd");
        game.play(0.2);
        // Each earlier pass left one card, so the balance equals steps until the close; two loads
        // and one close then add one card, not two.
        EXPECT_EQ(player().money.guangGaoKa, steps);
        game.call("Ad.close");
        game.play(0.2);
        EXPECT_EQ(player().money.guangGaoKa, steps + 1);
    }
}

TEST(AdButton, APlayerWhoIsSparedTheAdsIsPaidAtEveryTap) {
    TestGame game;
    player().isNoAds = true;
    game.call("RewardedAdsButton.LoadRewardVideoAd");
    game.call("RewardedAdsButton.LoadRewardVideoAd");
    game.play(0.2);
    EXPECT_EQ(player().money.guangGaoKa, 2);
    EXPECT_EQ(game.message(), "获得广告卡x1\n广告卡每日清0,请及时使用");
    EXPECT_FALSE(game.shown("Ad.screen"));
}

} // namespace
} // namespace morvane
