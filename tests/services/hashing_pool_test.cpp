// The pool that password hashes take turns on.
#include "services/server/policy/hashing_pool.h"
#include "services/server/policy/refusal.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace morvane {
namespace {

using server::HashingPool;

/// Callers who each run one job on a pool of one thread, whose first job holds the thread until released.
struct HashingPoolTest : testing::Test {
    /// Starts a caller from `address` and returns once its job runs or waits.
    /// A known caller's name is its address's, unless `name` says otherwise.
    void arrive(const std::string& address, std::optional<std::int64_t> knownSince = std::nullopt,
                std::string name = "") {
        std::optional<HashingPool::Known> known;
        if (knownSince) known = HashingPool::Known{*knownSince, name.empty() ? address : name};
        const long arrivalsBefore = pool->arrivals();
        outcomes.push_back(std::async(std::launch::async, [this, address, known] {
            try {
                pool->run(
                    address,
                    [this, address] {
                        std::unique_lock lock(mutex);
                        order.push_back(address);
                        started.notify_all();
                        if (order.size() == 1) released.wait(lock, [this] { return free; });
                    },
                    known);
                return 200;
            } catch (const server::Refusal& refusal) {
                EXPECT_EQ(refusal.retryAfterSeconds(), HashingPool::retryAfterSeconds);
                return refusal.status();
            }
        }));
        while (pool->arrivals() == arrivalsBefore) std::this_thread::yield();
        std::unique_lock lock(mutex);
        started.wait(lock, [this] { return !order.empty(); });
    }

    std::vector<int> outcomesInTheEnd() {
        {
            const std::scoped_lock lock(mutex);
            free = true;
        }
        released.notify_all();
        std::vector<int> statuses;
        for (auto& outcome : outcomes) statuses.push_back(outcome.get());
        return statuses;
    }

    std::unique_ptr<HashingPool> pool =
        std::make_unique<HashingPool>(HashingPool::Limits{.threads = 1, .waiting = 2, .perAddress = 2});
    std::mutex mutex;
    std::condition_variable started, released;
    bool free = false;
    std::vector<std::string> order;
    std::vector<std::future<int>> outcomes;
};

TEST_F(HashingPoolTest, ABusyAddressAndAFullQueueAreTurnedAwayAndTheQuietestAddressGoesFirst) {
    for (const char* address : {"A", "A", "A", "B", "C", "D"}) arrive(address);
    // A's third is over its share. C takes the place of A's second, whose address had a turn already, and D
    // finds only callers who never had one either: a tie, which goes to the newcomer.
    EXPECT_THAT(outcomesInTheEnd(), testing::ElementsAre(200, 503, 503, 200, 503, 200));
    EXPECT_THAT(order, testing::ElementsAre("A", "B", "D"));
}

TEST_F(HashingPoolTest, TheAddressThatNoLimitCountsHasNoShare) {
    pool = std::make_unique<HashingPool>(HashingPool::Limits{.threads = 1, .waiting = 3, .perAddress = 1});
    for (const char* address : {"", "", "", "A", "A"}) arrive(address);
    EXPECT_THAT(outcomesInTheEnd(), testing::ElementsAre(200, 200, 200, 200, 503));
}

TEST_F(HashingPoolTest, AFlooderWaitsBehindEveryAddressThatCameAfterIt) {
    for (const char* address : {"A", "B", "A"}) arrive(address);
    // The queue is full; C is new and takes A's place, though A came first.
    arrive("C");
    EXPECT_THAT(outcomesInTheEnd(), testing::ElementsAre(200, 200, 503, 200));
    EXPECT_THAT(order, testing::ElementsAre("A", "B", "C"));
}

// A crowd of strangers that brings a new address at every try takes every place it can, but not those of the
// players who signed in from their addresses before; and though its addresses always look quieter, it has
// only three turns in a row while such a player waits.
TEST_F(HashingPoolTest, KnownPlayersHavePlacesAndTurnsThatNoCrowdOfStrangersTakes) {
    pool = std::make_unique<HashingPool>(
        HashingPool::Limits{.threads = 1, .waiting = 4, .perAddress = 2, .known = 1});
    arrive("P", 100);
    for (const char* stranger : {"B", "C", "D", "E"}) arrive(stranger);
    arrive("P", 100);
    arrive("F");
    EXPECT_THAT(outcomesInTheEnd(), testing::ElementsAre(200, 200, 200, 200, 503, 200, 200));
    EXPECT_THAT(order, testing::ElementsAre("P", "B", "C", "D", "P", "F"));
}

// A crowd that signs in rightly from address after address becomes known at each only as it goes: a player
// known at its address for longer goes first, and into places that are full takes the place of one known
// later.
TEST_F(HashingPoolTest, APlayerKnownLongerGoesAheadOfThoseKnownSinceLater) {
    pool = std::make_unique<HashingPool>(
        HashingPool::Limits{.threads = 1, .waiting = 1, .perAddress = 2, .known = 2});
    arrive("K", 500);
    for (const auto& [address, since] : {std::pair("L", 400), {"M", 600}, {"P", 100}}) arrive(address, since);
    EXPECT_THAT(outcomesInTheEnd(), testing::ElementsAre(200, 200, 503, 200));
    EXPECT_THAT(order, testing::ElementsAre("K", "P", "L"));
}

// A crowd that became known a moment before the players, or in the same second, and signs in over and over
// from one address after another: its name has had turns, the players' have not, so each player takes the
// place of one of the crowd's, and a newcomer that ranks the same as those waiting evicts none of them.
TEST_F(HashingPoolTest, ACrowdKnownAMomentEarlierCannotTakeAKnownPlayersPlaces) {
    pool = std::make_unique<HashingPool>(
        HashingPool::Limits{.threads = 1, .waiting = 0, .perAddress = 2, .known = 2});
    for (const char* address : {"X1", "X2", "X3"}) arrive(address, 99, "X");
    for (const char* player : {"P", "Q", "R"}) arrive(player, 100);
    EXPECT_THAT(outcomesInTheEnd(), testing::ElementsAre(200, 503, 503, 200, 200, 503));
    EXPECT_THAT(order, testing::ElementsAre("X1", "P", "Q"));
}

TEST(HashingPool, AFailureReachesItsCallerAndTheWorkRunsOnThePool) {
    HashingPool pool({.threads = 2, .waiting = 2, .perAddress = 1});
    std::thread::id ranOn;
    pool.run("A", [&] { ranOn = std::this_thread::get_id(); });
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_THROW(pool.run("A", [] { throw std::runtime_error("No memory"); }), std::runtime_error);
    EXPECT_NO_THROW(pool.run("A", [] {}));
}

} // namespace
} // namespace morvane
