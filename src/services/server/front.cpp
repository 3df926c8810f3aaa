#include "services/server/front.h"

#include "platform/text.h"
#include "services/server/connection.h"

#include <httplib.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace morvane::server {
namespace {

constexpr std::uint64_t listenerId = 0, wakeId = 1;
/// Descriptors that the rest of the process may need, beside the connections.
constexpr std::size_t otherDescriptors = 256;
/// After the system ran out of descriptors: a pause before accepting again, rather than trying at once.
constexpr std::chrono::milliseconds acceptingPause(100);

int listenOn(const addrinfo& candidate) {
    const int socket = ::socket(candidate.ai_family, candidate.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                candidate.ai_protocol);
    const int yes = 1;
    if (socket >= 0 && ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
        ::bind(socket, candidate.ai_addr, candidate.ai_addrlen) == 0 && ::listen(socket, SOMAXCONN) == 0)
        return socket;
    if (socket >= 0) ::close(socket);
    return -1;
}

// Another service on the same port would be an error, so SO_REUSEADDR (which lets a restart have the port
// that the last run left) is the only option.
int listenAt(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) found = nullptr;
    int listener = -1;
    for (const addrinfo* candidate = found; candidate && listener < 0; candidate = candidate->ai_next)
        listener = listenOn(*candidate);
    if (found) ::freeaddrinfo(found);
    if (listener < 0) throw std::runtime_error(formatted("Cannot listen on {0}:{1}", host, port));
    return listener;
}

/// The address that a caller's connections count against: all of one subscriber's IPv6 network is one. This
/// machine itself, where a proxy in front would call from, has none.
std::string addressOf(const sockaddr_storage& address) {
    const auto* bytes = reinterpret_cast<const char*>(&address);
    std::string counted;
    if (address.ss_family == AF_INET) {
        counted.assign(bytes + offsetof(sockaddr_in, sin_addr), 4);
    } else {
        const in6_addr& ipv6 = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
        if (IN6_IS_ADDR_LOOPBACK(&ipv6)) return "";
        const char* network = bytes + offsetof(sockaddr_in6, sin6_addr);
        counted = IN6_IS_ADDR_V4MAPPED(&ipv6) ? std::string(network + 12, 4) : std::string(network, 8);
    }
    return counted == std::string_view("\x7f\0\0\x01", 4) ? "" : counted;
}

std::size_t connectionsAllowed() {
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY) return 4096;
    return std::max<std::size_t>(descriptors.rlim_cur, 2 * otherDescriptors) - otherDescriptors;
}

void watchSocket(int events, int operation, int socket, std::uint32_t awaited, std::uint64_t id) {
    epoll_event watched{};
    watched.events = awaited;
    watched.data.u64 = id;
    ::epoll_ctl(events, operation, socket, &watched);
}

} // namespace

Front::Front(const std::string& host, int port, SSL_CTX* tls, const Deadlines& deadlines)
    : listener_(listenAt(host, port)), events_(::epoll_create1(EPOLL_CLOEXEC)),
      wake_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), tls_(tls), stageDeadlines_(deadlines),
      mostConnections_(connectionsAllowed()), lastId_(wakeId) {
    if (events_ < 0 || wake_ < 0) {
        closeDescriptors();
        throw std::runtime_error("The service cannot wait for its callers");
    }
    watchSocket(events_, EPOLL_CTL_ADD, listener_, EPOLLIN, listenerId);
    watchSocket(events_, EPOLL_CTL_ADD, wake_, EPOLLIN, wakeId);
}

Front::~Front() {
    stop();
    closeDescriptors();
}

void Front::closeDescriptors() {
    for (const int descriptor : {listener_, events_, wake_})
        if (descriptor >= 0) ::close(descriptor);
    listener_ = events_ = wake_ = -1;
}

int Front::port() const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.ss_family == AF_INET ? reinterpret_cast<const sockaddr_in&>(address).sin_port
                                              : reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
}

void Front::start(Answerer answerer, int workers) {
    answerer_ = std::move(answerer);
    workers_ = std::make_unique<httplib::ThreadPool>(static_cast<std::size_t>(std::max(workers, 1)));
    loop_ = std::thread([this] { run(); });
}

void Front::stop() {
    if (!loop_.joinable()) return;
    stopping_ = true;
    ::eventfd_write(wake_, 1);
    loop_.join();
    workers_->shutdown();
    callers_.clear();
    deadlines_.clear();
    connectionsOf_.clear();
}

void Front::run() {
    std::array<epoll_event, 256> ready{};
    while (!stopping_) {
        const int count =
            ::epoll_wait(events_, ready.data(), static_cast<int>(ready.size()), millisecondsToWait());
        for (int i = 0; i < count && !stopping_; ++i) {
            const std::uint64_t id = ready.at(static_cast<std::size_t>(i)).data.u64;
            if (id == listenerId)
                acceptCallers();
            else if (id == wakeId)
                takeAnswers();
            else
                serve(id);
        }
        dropLateCallers();
    }
}

// While nobody calls, the loop sleeps.
int Front::millisecondsToWait() const {
    std::optional<Clock::time_point> next = acceptingPausedUntil_;
    if (!deadlines_.empty() && (!next || deadlines_.begin()->first < *next)) next = deadlines_.begin()->first;
    if (!next) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, 60'000));
}

void Front::acceptCallers() {
    for (;;) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        const int socket = ::accept4(listener_, reinterpret_cast<sockaddr*>(&address), &length,
                                     SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket >= 0) {
            admit(socket, addressOf(address));
        } else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            return pauseAccepting(true);
        } else if (errno != EINTR && errno != ECONNABORTED) {
            return;
        }
    }
}

// A connection beyond what is allowed is closed at once, before it costs anything.
void Front::admit(int socket, const std::string& address) {
    int& connections = connectionsOf_[address];
    if (callers_.size() >= mostConnections_ || (!address.empty() && connections >= connectionsPerAddress)) {
        if (connections == 0) connectionsOf_.erase(address);
        ::close(socket);
        return;
    }
    const int yes = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    Caller caller{.address = address};
    try {
        caller.connection = std::make_unique<Connection>(socket, tls_, stageDeadlines_);
    } catch (const std::exception&) {
        if (connections == 0) connectionsOf_.erase(address);
        return;
    }
    ++connections;
    const std::uint64_t id = ++lastId_;
    watch(id, callers_.emplace(id, std::move(caller)).first->second);
}

void Front::serve(std::uint64_t id) {
    const auto found = callers_.find(id);
    if (found == callers_.end()) return;
    Caller& caller = found->second;
    if (caller.stage == Caller::Stage::answering) return;
    Connection& connection = *caller.connection;
    const Connection::Progress progress = caller.stage == Caller::Stage::reading   ? connection.read()
                                          : caller.stage == Caller::Stage::writing ? connection.write()
                                                                                   : connection.readToEnd();
    if (progress == Connection::Progress::failed ||
        (progress == Connection::Progress::done && caller.stage == Caller::Stage::closing))
        return drop(id);
    if (progress == Connection::Progress::done && caller.stage == Caller::Stage::reading)
        return handOver(id, caller);
    if (progress == Connection::Progress::done) {
        connection.stopWriting();
        caller.stage = Caller::Stage::closing;
        return serve(id);
    }
    watch(id, caller);
}

void Front::handOver(std::uint64_t id, Caller& caller) {
    if (caller.watched) ::epoll_ctl(events_, EPOLL_CTL_DEL, caller.connection->socket(), nullptr);
    caller.watched = false;
    caller.stage = Caller::Stage::answering;
    fileDeadline(id, caller, std::nullopt);
    workers_->enqueue([this, id, request = caller.connection->takeRequest(), address = caller.address] {
        std::string answer;
        try {
            answer = answerer_(request, address);
        } catch (const std::exception&) {
            // The connection is closed unanswered.
        }
        const std::scoped_lock lock(answering_);
        answers_.emplace_back(id, std::move(answer));
        ::eventfd_write(wake_, 1);
    });
}

void Front::takeAnswers() {
    eventfd_t count = 0;
    ::eventfd_read(wake_, &count);
    std::vector<std::pair<std::uint64_t, std::string>> answers;
    {
        const std::scoped_lock lock(answering_);
        answers.swap(answers_);
    }
    for (auto& [id, answer] : answers) {
        const auto found = callers_.find(id);
        if (found == callers_.end()) continue;
        if (answer.empty()) {
            drop(id);
            continue;
        }
        found->second.connection->setAnswer(std::move(answer));
        found->second.stage = Caller::Stage::writing;
        serve(id);
    }
}

void Front::watch(std::uint64_t id, Caller& caller) {
    watchSocket(events_, caller.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, caller.connection->socket(),
                caller.connection->awaitedEvents(), id);
    caller.watched = true;
    fileDeadline(id, caller, caller.connection->deadline());
}

void Front::fileDeadline(std::uint64_t id, Caller& caller, std::optional<Clock::time_point> deadline) {
    if (caller.deadline == deadline) return;
    if (caller.deadline) deadlines_.erase({*caller.deadline, id});
    if (deadline) deadlines_.insert({*deadline, id});
    caller.deadline = deadline;
}

void Front::drop(std::uint64_t id) {
    const auto found = callers_.find(id);
    if (found == callers_.end()) return;
    Caller& caller = found->second;
    fileDeadline(id, caller, std::nullopt);
    if (const auto connections = connectionsOf_.find(caller.address);
        connections != connectionsOf_.end() && --connections->second <= 0)
        connectionsOf_.erase(connections);
    callers_.erase(found);
}

void Front::dropLateCallers() {
    const Clock::time_point now = Clock::now();
    while (!deadlines_.empty() && deadlines_.begin()->first <= now) drop(deadlines_.begin()->second);
    if (acceptingPausedUntil_ && *acceptingPausedUntil_ <= now) pauseAccepting(false);
}

void Front::pauseAccepting(bool paused) {
    watchSocket(events_, EPOLL_CTL_MOD, listener_, paused ? 0u : std::uint32_t{EPOLLIN}, listenerId);
    acceptingPausedUntil_ = paused ? std::optional(Clock::now() + acceptingPause) : std::nullopt;
}

} // namespace morvane::server
