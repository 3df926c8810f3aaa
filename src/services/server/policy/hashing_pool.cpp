#include "services/server/policy/hashing_pool.h"

#include "platform/text.h"
#include "services/server/policy/refusal.h"

#include <algorithm>

namespace morvane::server {
namespace {

Refusal busy() {
    return {Status::unavailable, "Too many sign-ins at once; try again in a moment",
            HashingPool::retryAfterSeconds};
}

} // namespace

struct HashingPool::Job {
    enum class State { waiting, running, done, turnedAway };

    std::string address;
    std::function<void()> work;
    bool known = false;           ///< In one of the places kept for known callers.
    std::uint64_t knownSince = 0; ///< When a known caller became known.
    std::string name;             ///< A known caller's.
    State state = State::waiting;
    std::exception_ptr failure;
};

HashingPool::HashingPool(const Limits& limits) : limits_(limits) {
    try {
        for (int thread = 0; thread < limits_.threads; ++thread) threads_.emplace_back([this] { serve(); });
    } catch (const std::system_error& error) {
        stop();
        throw std::runtime_error(
            formatted("Cannot start the threads that hash passwords: {0}", error.what()));
    }
}

HashingPool::~HashingPool() {
    stop();
}

void HashingPool::stop() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        for (const auto& job : waiting_) job->state = Job::State::turnedAway;
        waiting_.clear();
        knownWaiting_ = 0;
    }
    queued_.notify_all();
    ended_.notify_all();
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
}

void HashingPool::run(const std::string& address, std::function<void()> work, std::optional<Known> known) {
    const auto job = std::make_shared<Job>(
        Job{address, std::move(work), known.has_value(),
            static_cast<std::uint64_t>(std::max<std::int64_t>(known ? known->since : 0, 0)),
            known ? std::move(known->name) : std::string()});
    std::unique_lock lock(mutex_);
    admit(job);
    queued_.notify_one();
    ended_.wait(lock, [&] { return job->state == Job::State::done || job->state == Job::State::turnedAway; });
    if (job->state == Job::State::turnedAway) throw busy();
    if (job->failure) std::rethrow_exception(job->failure);
}

long HashingPool::arrivals() const {
    const std::scoped_lock lock(mutex_);
    return arrivals_;
}

// A known caller waits in a place kept for such callers, and otherwise as anyone. Into full places, a caller
// takes the place of the one of its kind who would go last, if it would go no earlier itself: among
// addresses never served, which a crowd that rotates its addresses always brings, a newcomer is not refused
// for having come last. A known caller, though, keeps its place against one that ranks the same: a crowd
// whose names are all new would otherwise take turns at evicting the one who waited.
void HashingPool::admit(const std::shared_ptr<Job>& job) {
    ++arrivals_;
    Address& own = addresses_[job->address];
    if (stopping_ || (!job->address.empty() && own.held >= limits_.perAddress)) throw busy();
    ++own.held; // First, so that forgetting idle addresses cannot forget this one.
    if (job->known && (knownWaiting_ < limits_.known || takePlace(*job, true))) {
        ++knownWaiting_;
    } else {
        job->known = false;
        if (std::ssize(waiting_) - knownWaiting_ >= limits_.waiting && !takePlace(*job, false)) {
            release(job->address);
            throw busy();
        }
    }
    waiting_.push_back(job);
}

bool HashingPool::takePlace(const Job& newcomer, bool known) {
    auto latest = waiting_.end();
    Rank latestRank{};
    for (auto waiting = waiting_.begin(); waiting != waiting_.end(); ++waiting)
        if (const Rank rank = rankOf(**waiting);
            (*waiting)->known == known && (*waiting)->address != newcomer.address && rank >= latestRank)
            std::tie(latest, latestRank) = std::pair(waiting, rank);
    const Rank own = rankOf(newcomer);
    if (latest == waiting_.end() || latestRank < own || (known && latestRank == own)) return false;
    (*latest)->state = Job::State::turnedAway;
    if (known) --knownWaiting_;
    release((*latest)->address);
    waiting_.erase(latest);
    ended_.notify_all();
    return true;
}

void HashingPool::serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) return;
        const std::shared_ptr<Job> job = nextJob();
        lock.unlock();
        try {
            job->work();
        } catch (...) {
            job->failure = std::current_exception();
        }
        lock.lock();
        job->state = Job::State::done;
        release(job->address);
        ended_.notify_all();
    }
}

HashingPool::Rank HashingPool::rankOf(const Job& job) const {
    if (!job.known) return {addresses_.at(job.address).lastTurn, 0};
    const auto name = namesLastTurn_.find(job.name);
    return {name == namesLastTurn_.end() ? 0 : name->second, job.knownSince};
}

// Of strangers, the address whose last turn lies furthest back goes first; of known callers, the name whose
// last turn lies furthest back, then the one known longest; of equals, the earliest. Between the two, the
// address served longer ago goes first, as for all callers, but a crowd that rotates its addresses always
// looks quieter than a player: once strangers have had a few turns in a row, a known caller has the next.
std::shared_ptr<HashingPool::Job> HashingPool::nextJob() {
    auto known = waiting_.end(), stranger = waiting_.end();
    for (auto waiting = waiting_.begin(); waiting != waiting_.end(); ++waiting) {
        auto& best = (*waiting)->known ? known : stranger;
        if (best == waiting_.end() || rankOf(**waiting) < rankOf(**best)) best = waiting;
    }
    const bool toKnown = stranger == waiting_.end() ||
                         (known != waiting_.end() && (strangerTurnsInARow_ >= strangerTurnsBeforeKnown ||
                                                      addresses_.at((*known)->address).lastTurn <=
                                                          addresses_.at((*stranger)->address).lastTurn));
    const auto next = toKnown ? known : stranger;
    std::shared_ptr<Job> job = *next;
    waiting_.erase(next);
    if (toKnown) --knownWaiting_;
    strangerTurnsInARow_ = toKnown ? 0 : strangerTurnsInARow_ + 1;
    addresses_.at(job->address).lastTurn = ++turns_;
    if (!job->name.empty()) {
        // Forgetting them all ranks every name alike, as at the start, rather than the crowd's first.
        if (namesLastTurn_.size() >= rememberedAddresses) namesLastTurn_.clear();
        namesLastTurn_[job->name] = turns_;
    }
    job->state = Job::State::running;
    return job;
}

void HashingPool::release(const std::string& address) {
    if (--addresses_.at(address).held == 0 && addresses_.size() > rememberedAddresses)
        std::erase_if(addresses_, [](const auto& entry) { return entry.second.held == 0; });
}

HashingPool& hashingPool() {
    static HashingPool pool(HashingPool::Limits{});
    return pool;
}

} // namespace morvane::server
