// Random taps over all screens, from early, middle and late saves, with a service and without a network.
// Each shard has a seed of its own; `--gtest_random_seed=N` gives them all others.
#include "support/soak/random_tapper.h"
#include "support/test_service.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool fullRun = true;
#else
constexpr bool fullRun = false;
#endif

constexpr int shards = 8;
constexpr int tapsInAll = fullRun ? 200'000 : 24'000;
/// A shard plays each of these twice, with the service and without.
constexpr std::array stages{Stage::early, Stage::middle, Stage::late, Stage::middle, Stage::late};
constexpr int tapsPerGame = tapsInAll / shards / (2 * static_cast<int>(stages.size()));

bool needsNoTap(std::string_view handler) {
    return handler.ends_with(".open") || handler.ends_with(".close") // Every view has both, used or not.
           || handler == "Marquee.passed"                            // The end of an animation runs it.
           || handler == "ChongWu.fenJie"; // Its button is hidden for eggs, and the pet bag holds only eggs.
}

void playEveryStage(RandomTapper& tapper) {
    for (const Stage stage : stages) {
        TestService service;
        tapper.play(stage, &service, tapsPerGame);
        tapper.play(stage, nullptr, tapsPerGame);
    }
}

class RandomTaps : public testing::TestWithParam<int> {};

TEST_P(RandomTaps, BreakNothingAndReachEveryHandler) {
    RandomTapper tapper(GetParam() + shards * GTEST_FLAG_GET(random_seed));
    EXPECT_NO_THROW(playEveryStage(tapper));
    ASSERT_FALSE(HasFailure()) << tapper.trail();
    if (!fullRun) return;
    for (const auto& [handler, runs] : tapper.reach())
        EXPECT_TRUE(runs > 0 || needsNoTap(handler)) << handler << " was never reached";
}

INSTANTIATE_TEST_SUITE_P(Shard, RandomTaps, testing::Range(0, shards));

} // namespace
} // namespace morvane
