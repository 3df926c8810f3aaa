// The pool that password hashes take turns on.
#include "services/server/hashing_pool.h"
#include "services/server/refusal.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace morvane {
namespace {

using server::HashingPool;

/// Callers who each run one job on a pool of one thread, whose first job holds the thread until released.
struct HashingPoolTest : testing::Test {
    /// Starts a caller from `address` and returns once its job runs or waits.
    void arrive(const std::string& address, bool known = false) {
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
// players who signed in from their addresses before. Known players and strangers take turns, so that neither
// kind keeps the other out.
TEST_F(HashingPoolTest, KnownPlayersHavePlacesThatNoCrowdOfStrangersTakes) {
    pool = std::make_unique<HashingPool>(
        HashingPool::Limits{.threads = 1, .waiting = 2, .perAddress = 2, .known = 2});
    for (const char* stranger : {"A", "B", "C"}) arrive(stranger);
    arrive("P", true);
    for (const char* stranger : {"D", "E"}) arrive(stranger);
    arrive("Q", true);
    EXPECT_THAT(outcomesInTheEnd(), testing::ElementsAre(200, 200, 503, 200, 503, 200, 200));
    EXPECT_THAT(order, testing::ElementsAre("A", "P", "B", "Q", "E"));
}

// Into places that are full, a known caller takes the place of one whose address was served more recently.
TEST_F(HashingPoolTest, AKnownPlayerFromAQuietAddressGoesAheadOfOthersKnownWhereTheySignIn) {
    pool = std::make_unique<HashingPool>(
        HashingPool::Limits{.threads = 1, .waiting = 1, .perAddress = 2, .known = 1});
    arrive("K", true);
    arrive("K", true);
    arrive("P", true);
    EXPECT_THAT(outcomesInTheEnd(), testing::ElementsAre(200, 503, 200));
    EXPECT_THAT(order, testing::ElementsAre("K", "P"));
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
