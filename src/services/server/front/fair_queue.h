// The workers that run the operations, and the order in which they take them. Work is shared among
// addresses before it waits: each address has a line of its own, and the workers take the first job of each
// line in turn, so that a player's request waits behind at most one of each other address, however many
// each of them sends. Established players (signed in with an account of before) have lines that go first,
// and the others may hold only part of the workers, so that a crowd of new or anonymous callers never takes
// all of them. Among the others, players signed in with a good session, whatever its age, go ahead of the
// rest: the front lets each session have only one request there at a time, so a crowd that shares sessions
// or holds many connections waits with the anonymous.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace morvane::server {

class FairQueue {
public:
    /// Whose lines a job waits in, the first going first.
    enum class Standing { established, signedIn, other };

    /// Starts `workers` threads, of which jobs that are not established players' may hold `othersMost` at
    /// once.
    /// Throws std::runtime_error, with the reason, when the threads cannot all be had.
    FairQueue(int workers, int othersMost);
    FairQueue(const FairQueue&) = delete;
    FairQueue& operator=(const FairQueue&) = delete;
    /// Runs what waits still, and returns once every worker has stopped.
    ~FairQueue();

    /// Runs `job` on a worker in the turn of `address`'s line. A job that throws is the job's own fault:
    /// the worker goes on with the next.
    void post(const std::string& address, Standing standing, std::function<void()> job);
    /// What waits still runs, then the workers stop; returns once they have.
    void join();

private:
    struct Line {
        std::string address;
        std::deque<std::function<void()>> jobs;
    };
    /// The lines that have jobs, in the order of their turns, and where each address's line is.
    struct Lines {
        std::list<Line> turns;
        std::unordered_map<std::string, std::list<Line>::iterator> of;

        std::function<void()> next();
    };

    void serve();
    bool mayTakeOthers() const { return othersRunning_ < othersMost_; }

    const int othersMost_;
    std::mutex mutex_;
    std::condition_variable posted_;
    Lines established_, signedIn_, others_;
    int othersRunning_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace morvane::server
