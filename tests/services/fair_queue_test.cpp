// The order in which the workers take the operations' work.
#include "services/server/front/fair_queue.h"

#include <gmock/gmock.h>

#include <future>
#include <mutex>

namespace morvane {
namespace {

using server::FairQueue;
constexpr auto established = FairQueue::Standing::established;
constexpr auto signedIn = FairQueue::Standing::signedIn;
constexpr auto other = FairQueue::Standing::other;

// One worker, held by a first job while the rest are posted: each address's line has a turn in the order of
// its first job, an address that sent many waits for the others' one, an established player goes first and
// a signed-in player next.
TEST(FairQueue, EachAddressHasATurnInItsOwnLineAndPlayersGoFirst) {
    std::mutex mutex;
    std::vector<std::string> order;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    {
        FairQueue queue(1, 1);
        std::promise<void> started;
        queue.post("A", other, [&] {
            started.set_value();
            released.wait();
        });
        started.get_future().wait();
        const auto note = [&](std::string job) {
            return [&, job] {
                const std::scoped_lock lock(mutex);
                order.push_back(job);
            };
        };
        for (const char* job : {"A1", "A2", "A3"}) queue.post("A", other, note(job));
        queue.post("B", other, note("B1"));
        queue.post("C", other, [] { throw std::runtime_error("A job's own failure"); });
        queue.post("B", other, note("B2"));
        queue.post("S", signedIn, note("S1"));
        queue.post("T", signedIn, note("T1"));
        queue.post("P", established, note("P1"));
        release.set_value();
    }
    EXPECT_THAT(order, testing::ElementsAre("P1", "S1", "T1", "A1", "B1", "A2", "B2", "A3"));
}

// Those who are not established may hold only so many of the workers; the rest stay for established players,
// even while others wait.
TEST(FairQueue, OthersLeaveTheWorkersKeptForEstablishedPlayers) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    FairQueue queue(2, 1);
    std::promise<void> first;
    queue.post("A", other, [&] {
        first.set_value();
        released.wait();
    });
    first.get_future().wait();
    std::promise<void> otherRan, establishedRan;
    queue.post("B", other, [&] { otherRan.set_value(); });
    queue.post("P", established, [&] { establishedRan.set_value(); });
    EXPECT_EQ(establishedRan.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    std::future<void> others = otherRan.get_future();
    EXPECT_EQ(others.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    release.set_value();
    EXPECT_EQ(others.wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

} // namespace
} // namespace morvane
