/*
 * Follows a rewarded video from loading to closing by collecting its callbacks as words in one
 * string, so that their order is checked as well as their number.
 */
#include "platform/services.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

struct AdsTest : testing::Test {
    AdsTest() {
        // Time has to run after initialise before the tests ask for a video.
        ads.initialise({}, {});
        game.play(0.1);
    }

    void start() {
        const auto note = [this](const char* event) { return [this, event] { events += event; }; };
        ad = ads.makeAd(1);
        ad->load({[this, note] {
                      ad->show({note("shown "), note("completed "), note("skipped "), note("closed ")});
                  },
                  note("cached ")});
    }

    // Declared before ads and ad: the reference needs a live engine, and ad is destroyed before
    // the game.
    TestGame game;
    RewardedAds& ads = game.engine().services->ads;
    std::unique_ptr<RewardedAd> ad;
    std::string events;
};

TEST_F(AdsTest, AVideoIsCompletedOrSkippedAndClosesOnce) {
    for (const auto& [seconds, expected] :
         {std::pair(1, "cached shown skipped closed "), {6, "cached shown completed closed "}}) {
        events.clear();
        start();
        game.play(seconds);
        // Closing after 1 second skips the video, after 6 it counts as completed; the second call
        // must add nothing.
        game.call("Ad.close");
        game.call("Ad.close");
        game.play(0.1);
        EXPECT_EQ(events, expected);
    }
}

TEST_F(AdsTest, ADisposedVideoLeavesTheScreenAndCallsNobody) {
    start();
    // Dropped while still loading, so not even "cached" may arrive.
    ad.reset();
    game.play(1);
    EXPECT_EQ(events, "");

    start();
    game.play(1);
    ad.reset();
    game.play(6);
    EXPECT_EQ(events, "cached shown ");
    EXPECT_FALSE(game.shown("Ad.screen"));
}

} // namespace
} // namespace morvane
