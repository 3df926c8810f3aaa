// The door of the service. One thread accepts the callers, reads their requests and writes the answers,
// waiting on none of them; workers only ever see whole requests. A caller who sends slowly thus holds no
// worker, only a descriptor and the bytes sent so far, and those only until a deadline. Each address beyond
// this machine may hold a few connections at a time, so that one caller cannot take all that the system
// allows.
#pragma once

#include "services/server/connection.h"

#include <openssl/ssl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace httplib {
class ThreadPool;
}

namespace morvane::server {

/// Many players share an address behind a carrier's gateway, but each holds a connection for milliseconds.
inline constexpr int connectionsPerAddress = 16;

class Front {
public:
    /// Gives the bytes of the answer to a whole request from the address that the per-address caps count;
    /// none to close the connection unanswered.
    using Answerer = std::function<std::string(const std::string& request, const std::string& address)>;

    /// Listens at once, but accepts nobody before start(). Throws when the address cannot be had. Only tests
    /// shorten the deadlines.
    Front(const std::string& host, int port, SSL_CTX* tls, const Deadlines& deadlines = {});
    Front(const Front&) = delete;
    Front& operator=(const Front&) = delete;
    ~Front();

    int port() const;
    void start(Answerer answerer, int workers);
    /// Returns once no worker answers any more; the connections are closed.
    void stop();

private:
    using Clock = std::chrono::steady_clock;

    struct Caller {
        enum class Stage { reading, answering, writing, closing };

        std::unique_ptr<Connection> connection;
        std::string address;
        Stage stage = Stage::reading;
        bool watched = false; ///< Its socket is among those that the loop waits for.
        std::optional<Clock::time_point> deadline;
    };

    void run();
    int millisecondsToWait() const;
    void acceptCallers();
    void admit(int socket, const std::string& address);
    void serve(std::uint64_t id);
    void handOver(std::uint64_t id, Caller& caller);
    void takeAnswers();
    void watch(std::uint64_t id, Caller& caller);
    void fileDeadline(std::uint64_t id, Caller& caller, std::optional<Clock::time_point> deadline);
    void drop(std::uint64_t id);
    void dropLateCallers();
    void pauseAccepting(bool paused);
    void closeDescriptors();

    int listener_ = -1, events_ = -1, wake_ = -1;
    SSL_CTX* tls_;
    Deadlines stageDeadlines_;
    std::size_t mostConnections_;
    Answerer answerer_;
    std::unique_ptr<httplib::ThreadPool> workers_;
    std::thread loop_;
    std::atomic<bool> stopping_ = false;

    std::unordered_map<std::uint64_t, Caller> callers_;
    std::set<std::pair<Clock::time_point, std::uint64_t>> deadlines_;
    std::unordered_map<std::string, int> connectionsOf_;
    std::uint64_t lastId_;
    std::optional<Clock::time_point> acceptingPausedUntil_;

    std::mutex answering_;
    std::vector<std::pair<std::uint64_t, std::string>> answers_;
};

} // namespace morvane::server
