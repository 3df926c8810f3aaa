#include "support/slow_callers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace morvane {
namespace {

constexpr std::string_view endlessHead = "POST /api/announcement HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: ";
constexpr std::string_view headOfAnEndlessBody =
    "POST /api/announcement HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    "Content-Type: application/json\r\nContent-Length: 30000\r\n\r\n";

sockaddr_in loopback(int lastByte, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl((127u << 24) | static_cast<std::uint32_t>(lastByte));
    return address;
}

int connectFrom(int lastByte, int port, std::string_view firstBytes) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in from = loopback(lastByte, 0), to = loopback(1, port);
    if (socket < 0 || ::bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0)
        throw std::runtime_error("A slow caller cannot connect");
    ::send(socket, firstBytes.data(), firstBytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    return socket;
}

/// Whether the service has closed the connection, or answered and is about to.
bool isClosed(int socket) {
    pollfd watched{socket, POLLIN, 0};
    return ::poll(&watched, 1, 0) > 0;
}

} // namespace

SlowCallers::SlowCallers(int port, const Crowd& crowd) : pause_(crowd.pause) {
    for (int caller = 0; caller < crowd.spreadOver + crowd.fromOneAddress; ++caller) {
        const bool spread = caller < crowd.spreadOver;
        const int address = spread ? 2 + caller : 2 + crowd.spreadOver;
        (spread ? spread_ : shared_)
            .push_back(connectFrom(address, port, caller % 2 == 0 ? endlessHead : headOfAnEndlessBody));
    }
    trickler_ = std::thread([this] { trickle(); });
}

SlowCallers::~SlowCallers() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    woken_.notify_all();
    trickler_.join();
    for (const std::vector<int>* group : {&spread_, &shared_})
        for (const int socket : *group) ::close(socket);
}

int SlowCallers::held() const {
    return heldAmong(spread_) + heldAmong(shared_);
}

int SlowCallers::heldFromOneAddress() const {
    return heldAmong(shared_);
}

void SlowCallers::trickle() {
    std::unique_lock lock(mutex_);
    while (!woken_.wait_for(lock, pause_, [this] { return stopping_; }))
        for (const std::vector<int>* group : {&spread_, &shared_})
            for (const int socket : *group) ::send(socket, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

int SlowCallers::heldAmong(const std::vector<int>& sockets) {
    int held = 0;
    for (const int socket : sockets) held += isClosed(socket) ? 0 : 1;
    return held;
}

} // namespace morvane
