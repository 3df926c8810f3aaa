// Who holds the front's budgets while the front waits on their callers, in the order of each one's last
// step. When a budget is full, the connections that have waited longest without a step are cut to make room
// for the newcomer, rather than the newcomer refused: a crowd that takes much and sends nothing would
// otherwise keep every player out until its deadlines. Those that have never had an answer go before those
// that have, which are players' connections kept open between requests.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <vector>

namespace morvane::server {

class Holders {
public:
    using Clock = std::chrono::steady_clock;
    /// Ends a holder, from whatever thread; called at most once.
    using Cut = std::function<void()>;

    enum class Budget {
        connections,        ///< A place among the connections: any holder frees one.
        bytesOfConnections, ///< What connections hold for themselves, their TLS and their heads.
        bytesOfRequests,    ///< What bodies on their way in hold.
    };
    struct Held {
        std::size_t connection = 0, request = 0;
    };

    struct Entry {
        Clock::time_point since;
        Held held;
        bool served;
        Cut cut;
        bool cutting = false;
    };
    using Ticket = std::list<Entry>::iterator;

    /// A holder need have waited so long since its last step before it is cut for another, so that a crowd
    /// that comes all at once cuts none of the players who came a moment before it; a player's step that
    /// takes longer is still cut only after everyone who waited longer than it.
    explicit Holders(std::chrono::milliseconds leastWait = std::chrono::milliseconds(100))
        : leastWait_(leastWait) {}

    /// Waits on its caller from now, holding `held`; `served` once it has had an answer.
    Ticket wait(Held held, bool served, Cut cut);
    /// Has taken a step, and waits again from now.
    void stepped(Ticket ticket, Held held, bool served);
    /// Holds `held` now, with no step taken.
    void holds(Ticket ticket, Held held);
    /// Waits on its caller no more.
    void leave(Ticket ticket);

    /// Chooses those who have waited longest, past the least wait, until together they hold `bytes` of
    /// `budget` (for places, one), and marks them so that no other newcomer chooses them too. Returns their
    /// cuts, for the caller to call once it has let go of its own locks, or none when they would not free
    /// enough: then nobody is cut.
    std::vector<Cut> makeRoom(Budget budget, std::size_t bytes);

    std::size_t count() const;

private:
    std::list<Entry>& listOf(bool served) { return served ? served_ : fresh_; }

    std::chrono::milliseconds leastWait_;
    mutable std::mutex mutex_;
    std::list<Entry> fresh_, served_; ///< Each in the order of their last step.
};

} // namespace morvane::server
