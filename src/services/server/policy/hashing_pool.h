// Password hashing, on a few threads of its own. Each hash takes 64 MB and tens of milliseconds, so a flood
// of sign-ins must not be able to take every worker of the service: only a few hashes run at once, and only a
// few more wait, which are all the workers that sign-ins can hold. A caller beyond them is turned away at
// once, and may try again in a moment. Turns go to the address that was served longest ago, so a player from
// a quiet address goes ahead of a flooder's next try, even into a full queue. A player who signed in from its
// address before has places of its own, which no crowd of strangers can take, however many addresses it
// brings: strangers may be anyone, and a rotating crowd looks like a quiet address at every try. Among known
// players, the one whose name was hashed longest ago goes first, and of those never hashed since the pool
// began, the one known there the longest: a crowd that signs in rightly over and over has its names hashed
// all the time, and one that became known a moment before a player still waits behind it.
#pragma once

#include "services/server/policy/limits.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace morvane::server {

class HashingPool {
public:
    using Limits = HashingLimits;
    static constexpr int retryAfterSeconds = hashingRetryAfterSeconds;

    /// A caller whose name signed in rightly from its address lately: since when (in seconds of any one
    /// clock) it has done so, and the name, whose turns are counted over all its addresses.
    struct Known {
        std::int64_t since = 0;
        std::string name;
    };

    explicit HashingPool(const Limits& limits);
    HashingPool(const HashingPool&) = delete;
    HashingPool& operator=(const HashingPool&) = delete;
    /// Turns away whoever still waits, and returns once the hashes that run have ended.
    ~HashingPool();

    /// Runs `work` on one of the pool's threads and returns once it has run, rethrowing what it threw. Throws
    /// a Refusal (503, with a Retry-After) when the address or the queue is full, or when a player from a
    /// quieter address took this caller's place. A `known` caller waits in the places kept for such callers
    /// while there is one, and otherwise as anyone.
    void run(const std::string& address, std::function<void()> work,
             std::optional<Known> known = std::nullopt);
    /// How many callers have come, whether they were let in or not.
    long arrivals() const;

private:
    struct Job;
    struct Address {
        int held = 0;               ///< Jobs being hashed or waiting.
        std::uint64_t lastTurn = 0; ///< 0 for an address never served, which thus goes first.
    };

    void admit(const std::shared_ptr<Job>& job);
    /// Turns away the caller of the kind (`known` or not) who would go last, for `newcomer`, unless the
    /// newcomer would go later still.
    bool takePlace(const Job& newcomer, bool known);
    /// Of callers of one kind, the lowest goes first: a stranger's address's last turn, or a known caller's
    /// name's last turn and then when it became known.
    using Rank = std::pair<std::uint64_t, std::uint64_t>;
    Rank rankOf(const Job& job) const;
    void serve();
    std::shared_ptr<Job> nextJob();
    void release(const std::string& address);
    /// Turns away whoever waits, and joins the threads.
    void stop();

    Limits limits_;
    mutable std::mutex mutex_;
    std::condition_variable queued_, ended_;
    std::list<std::shared_ptr<Job>> waiting_;
    int knownWaiting_ = 0; ///< Of those waiting, in the places kept for known callers.
    int strangerTurnsInARow_ = 0;
    std::unordered_map<std::string, Address> addresses_;
    std::unordered_map<std::string, std::uint64_t> namesLastTurn_; ///< Of known callers.
    std::uint64_t turns_ = 0;
    long arrivals_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

/// The pool of this process, which every service in it shares: the memory that hashes take is the process's.
HashingPool& hashingPool();

} // namespace morvane::server
