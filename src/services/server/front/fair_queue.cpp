#include "services/server/front/fair_queue.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace morvane::server {

// A start that cannot have all its threads ends those it had, and says why.
FairQueue::FairQueue(int workers, int othersMost) : othersMost_(std::max(othersMost, 1)) {
    try {
        for (int worker = 0; worker < std::max(workers, 1); ++worker)
            threads_.emplace_back([this] { serve(); });
    } catch (const std::system_error& error) {
        join();
        throw std::runtime_error(
            fmt::format("Cannot start {} threads for the operations: {}", workers, error.what()));
    }
}

FairQueue::~FairQueue() {
    join();
}

void FairQueue::post(const std::string& address, Standing standing, std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        Lines& lines = standing == Standing::established ? established_
                       : standing == Standing::signedIn  ? signedIn_
                                                         : others_;
        auto found = lines.of.find(address);
        if (found == lines.of.end())
            found = lines.of.emplace(address, lines.turns.insert(lines.turns.end(), Line{address, {}})).first;
        found->second->jobs.push_back(std::move(job));
    }
    // Every worker may be waiting for a different kind of job.
    posted_.notify_all();
}

void FairQueue::join() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    posted_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
}

// The line whose turn it is gives its first job, and goes to the end of the turns if it has more.
std::function<void()> FairQueue::Lines::next() {
    const auto line = turns.begin();
    std::function<void()> job = std::move(line->jobs.front());
    line->jobs.pop_front();
    if (line->jobs.empty()) {
        of.erase(line->address);
        turns.erase(line);
    } else {
        turns.splice(turns.end(), turns, line);
    }
    return job;
}

void FairQueue::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        posted_.wait(lock, [this] {
            const bool othersWait = !signedIn_.turns.empty() || !others_.turns.empty();
            return !established_.turns.empty() || (othersWait && mayTakeOthers()) ||
                   (stopping_ && !othersWait);
        });
        const bool established = !established_.turns.empty();
        if (!established && signedIn_.turns.empty() && others_.turns.empty()) return;
        Lines& lines = established ? established_ : !signedIn_.turns.empty() ? signedIn_ : others_;
        std::function<void()> job = lines.next();
        if (!established) ++othersRunning_;
        lock.unlock();
        try {
            job();
        } catch (...) {
            // The job's own connection is left to its deadline; the other callers go on.
        }
        job = nullptr; // What it holds goes before the next job is taken.
        lock.lock();
        if (!established) --othersRunning_;
        // A worker that waits for room among the others may go on now; once stopping, each may stop.
        if (stopping_)
            posted_.notify_all();
        else if (!established)
            posted_.notify_one();
    }
}

} // namespace morvane::server
