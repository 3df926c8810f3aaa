// Random taps over all screens, from early, middle and late saves, with a service and without a network.
// Each shard has a seed of its own; `--gtest_random_seed=N` gives them all others. The service and the
// window's animations run in real time, so two runs of one seed drift apart: a failure prints its last moves.
#include "support/soak/random_tapper.h"
#include "support/test_service.h"

#include <gmock/gmock.h>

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

std::vector<std::string> unreached(const RandomTapper& tapper) {
    std::vector<std::string> handlers;
    for (const auto& [handler, runs] : tapper.reach())
        if (runs == 0 && !needsNoTap(handler)) handlers.push_back(handler);
    return handlers;
}

// A few handlers lie behind rare turns of events, so a full run that has missed one plays on for it.
void playEveryStage(RandomTapper& tapper) {
    const std::size_t mostTurns = fullRun ? 4 * stages.size() : stages.size();
    for (std::size_t turn = 0; turn < mostTurns; ++turn) {
        if (turn >= stages.size() && unreached(tapper).empty()) return;
        const Stage stage = stages.at(turn % stages.size());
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
    EXPECT_THAT(unreached(tapper), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shard, RandomTaps, testing::Range(0, shards));

} // namespace
} // namespace morvane
