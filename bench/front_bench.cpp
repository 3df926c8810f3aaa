// A hosted service under the callers that a hostile internet sends, all on loopback and all bounded in count
// and time: stalled bodies from many addresses, many clients that keep their connections, endless TLS bodies,
// and readers who never take their answer. Each reports what a player meanwhile meets.
#include "platform/settings.h"
#include "services/server/front/front.h"
#include "services/server/operations/stored_files.h"
#include "services/server/service.h"
#include "services/wire.h"
#include "smallest.h"
#include "support/test_device.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace morvane {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct QuietLog final : Log {
    void write(std::string_view /*line*/) override {}
};

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A connection to the service from 127.0.0.`lastByte`, plain or over TLS, that asks and reads one answer at
/// a time, and gives up on a silent service after 30 s. Beyond 255, `lastByte` runs on into 127.0.1.0 and
/// further, all of them this machine's loopback.
class Caller {
public:
    Caller(int port, int lastByte, SSL_CTX* tls, int receiveWindow = 0)
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in from{}, to{};
        from.sin_family = to.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl((127u << 24) + static_cast<std::uint32_t>(lastByte));
        to.sin_addr.s_addr = htonl((127u << 24) | 1u);
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        const timeval patience{30, 0};
        const int yes = 1;
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        if (receiveWindow > 0)
            ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveWindow, sizeof receiveWindow);
        connected_ = ::bind(socket_, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
                     ::connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
        if (connected_ && tls) {
            tls_ = SSL_new(tls);
            SSL_set_fd(tls_, socket_);
            connected_ = SSL_connect(tls_) == 1;
        }
    }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;
    ~Caller() {
        if (tls_) SSL_free(tls_);
        ::close(socket_);
    }

    bool connected() const { return connected_; }
    int socket() const { return socket_; }

    bool send(std::string_view bytes) {
        while (connected_ && !bytes.empty()) {
            std::size_t sent = 0;
            if (tls_) {
                if (SSL_write_ex(tls_, bytes.data(), bytes.size(), &sent) != 1) connected_ = false;
            } else {
                const ssize_t count = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                if (count <= 0) connected_ = false;
                sent = static_cast<std::size_t>(std::max<ssize_t>(count, 0));
            }
            bytes.remove_prefix(sent);
        }
        return connected_;
    }

    /// The status and the body of the next answer; 0 when none comes.
    std::pair<int, std::string> answer() {
        std::size_t headEnd = std::string::npos;
        while ((headEnd = unread_.find("\r\n\r\n")) == std::string::npos)
            if (!receive()) return {0, ""};
        const std::string head = unread_.substr(0, headEnd);
        std::size_t length = 0;
        if (const std::size_t at = head.find("Content-Length: "); at != std::string::npos)
            std::from_chars(head.data() + at + 16, head.data() + head.size(), length);
        while (unread_.size() < headEnd + 4 + length)
            if (!receive()) return {0, ""};
        int status = 0;
        if (head.size() > 12) std::from_chars(head.data() + 9, head.data() + 12, status);
        std::string body = unread_.substr(headEnd + 4, length);
        unread_.erase(0, headEnd + 4 + length);
        return {status, body};
    }

private:
    bool receive() {
        std::array<char, 16 * 1024> chunk{};
        std::size_t count = 0;
        if (tls_) {
            if (SSL_read_ex(tls_, chunk.data(), chunk.size(), &count) != 1) return false;
        } else {
            const ssize_t received = ::recv(socket_, chunk.data(), chunk.size(), 0);
            if (received <= 0) return false;
            count = static_cast<std::size_t>(received);
        }
        unread_.append(chunk.data(), count);
        return true;
    }

    int socket_;
    SSL* tls_ = nullptr;
    bool connected_ = false;
    std::string unread_;
};

std::string post(const std::string& path, const std::string& headers, std::size_t bodySize) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}: {}\r\n{}: {}\r\n{}Content-Length: {}\r\n\r\n", path,
        wire::clientIdHeader, settings::clientId, wire::clientTokenHeader, settings::clientToken, headers,
        bodySize);
}

const std::string announcementBody = R"({"template":"marquee"})";
const std::string announcement = post("/api/announcement", "", announcementBody.size()) + announcementBody;

/// A hosted service with a new self-signed certificate, or a plain one.
struct Hosted {
    explicit Hosted(bool tls, const server::Deadlines& deadlines = {}) {
        // As the hosting program does; here the callers too write with write(), through OpenSSL, and a cut
        // connection must not end the run.
        std::signal(SIGPIPE, SIG_IGN);
        server::keepTheAllocatorLean();
        const std::string base = folder.path() + "/";
        const std::string makeCertificate =
            "openssl req -x509 -newkey ed25519 -nodes -subj /CN=bench -keyout " + base + "key -out " + base +
            "certificate 2>/dev/null";
        if (tls && std::system(makeCertificate.c_str()) != 0) throw std::runtime_error("No certificate");
        service = std::make_unique<server::Service>(
            server::ServiceOptions{.databasePath = base + "db",
                                   .certificateFile = tls ? base + "certificate" : "",
                                   .keyFile = tls ? base + "key" : "",
                                   .threads = 32,
                                   .deadlines = deadlines},
            log);
        port = std::stoi(service->address().substr(service->address().rfind(':') + 1));
        if (tls) client.reset(SSL_CTX_new(TLS_client_method()));
    }

    /// How long a player's announcement takes on a new connection; negative when it fails.
    double playersRequest(int lastByte = 1) const { return playersExchange(lastByte, announcement); }

    /// The same for any request.
    double playersExchange(int lastByte, const std::string& request) const {
        const Clock::time_point start = Clock::now();
        Caller player(port, lastByte, client.get());
        if (!player.send(request)) return -1;
        if (const int status = player.answer().first; status != 200) return -status;
        return millisecondsSince(start);
    }

    /// A player's board read and 100 KB upload from 127.0.0.`lastByte`: how long each took, negative when it
    /// failed.
    std::pair<double, double> playersReadAndUpload(int lastByte) const {
        const std::string token = guestAt(lastByte);
        const std::string signedIn = fmt::format("{}: {}\r\n", wire::sessionHeader, token);
        const std::string find =
            R"({"class":"UPData","where":[],"order":[{"key":"Day","descending":true}],"limit":50})";
        const std::string save(100 * 1024, 'p');
        return {playersExchange(lastByte, post("/api/rows/find", signedIn, find.size()) + find),
                playersExchange(lastByte, post("/api/files/store",
                                               signedIn + std::string(wire::fileNameHeader) + ": save\r\n",
                                               save.size()) +
                                              save)};
    }

    /// A guest's session token, signed in from 127.0.0.`lastByte`.
    std::string guestAt(int lastByte) const {
        Caller guest(port, lastByte, client.get());
        const std::string body = wire::Json{{"guestKey", fmt::format("{:040}", lastByte)}}.dump();
        guest.send(post("/api/accounts/guest", "", body.size()) + body);
        const wire::Json session = wire::Json::parse(guest.answer().second, nullptr, false);
        return session.contains("token") ? session.at("token").get<std::string>() : "";
    }

    TemporaryFolder folder;
    QuietLog log;
    std::unique_ptr<server::Service> service;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> client{nullptr, SSL_CTX_free};
    int port = 0;
};

/// Sends what each caller's connection takes of `bytes`, until all is sent or refused, for at most 8 s: the
/// most that the process was resident meanwhile.
double sendAll(const std::vector<std::unique_ptr<Caller>>& callers, const std::string& bytes) {
    std::vector<std::size_t> sent(callers.size(), 0);
    double peak = residentMegabytes();
    const auto sendSome = [&](std::size_t at) {
        const ssize_t count =
            ::send(callers[at]->socket(), bytes.data() + sent[at],
                   std::min<std::size_t>(bytes.size() - sent[at], 256 * 1024), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) sent[at] = bytes.size();
        if (count > 0) sent[at] += static_cast<std::size_t>(count);
        return count > 0;
    };
    for (const Clock::time_point start = Clock::now(); Clock::now() - start < std::chrono::seconds(8);) {
        bool moved = false;
        for (std::size_t at = 0; at < callers.size(); ++at)
            if (sent[at] < bytes.size()) moved = sendSome(at) || moved;
        peak = std::max(peak, residentMegabytes());
        if (std::ranges::all_of(sent, [&](std::size_t count) { return count >= bytes.size(); })) break;
        if (!moved) std::this_thread::sleep_for(milliseconds(50));
    }
    return peak;
}

/// 640 callers from 40 addresses, a signed-in guest's 16 on each, who send all but the last byte of a 4 MB
/// file and then wait.
void stalledBodies(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const Hosted hosted(false);
        const double before = residentMegabytes();
        std::vector<std::unique_ptr<Caller>> callers;
        for (int address = 10; address < bench::least(50, 12); ++address) {
            const std::string head = post("/api/files/store",
                                          fmt::format("{}: {}\r\n{}: save\r\n", wire::sessionHeader,
                                                      hosted.guestAt(address), wire::fileNameHeader),
                                          server::largestFile);
            for (int caller = 0; caller < 16; ++caller) {
                callers.push_back(std::make_unique<Caller>(hosted.port, address, nullptr));
                callers.back()->send(head);
            }
        }
        double peak = sendAll(callers, std::string(server::largestFile - 1, 'f'));
        // Meanwhile the service reads what the system still holds for it.
        for (int sample = 0; sample < bench::least(20, 2); ++sample) {
            std::this_thread::sleep_for(milliseconds(100));
            peak = std::max(peak, residentMegabytes());
        }
        const double player = hosted.playersRequest();
        peak = std::max(peak, residentMegabytes());
        const auto refused = std::ranges::count_if(callers, [](const auto& caller) {
            std::array<char, 12> status{};
            return ::recv(caller->socket(), status.data(), status.size(), MSG_DONTWAIT) == 12 &&
                   std::string_view(status.data(), status.size()) == "HTTP/1.1 503";
        });
        callers.clear();
        std::this_thread::sleep_for(milliseconds(bench::least(3000, 300)));
        if (player < 0) state.SkipWithError(fmt::format("The player had no answer: {}", -player).c_str());
        state.counters["resident before (MB)"] = before;
        state.counters["resident at most (MB)"] = peak;
        state.counters["resident after they left (MB)"] = residentMegabytes();
        state.counters["player's request (ms)"] = player;
        state.counters["callers told 503"] = static_cast<double>(refused);
    }
}
BENCHMARK(stalledBodies)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// Answers a second, and refusals a second, on kept connections.
struct KeptRates {
    double answered = 0, turnedAway = 0;
};

/// 64 clients who keep their connections, 8 to an address, each asking again as soon as it has its answer,
/// for two seconds: none when a client had no answer.
std::optional<KeptRates> answersASecond(bool tls) {
    const Hosted hosted(tls);
    std::atomic<long> answered = 0, turnedAway = 0;
    std::atomic<bool> failed = false;
    std::vector<std::thread> clients;
    clients.reserve(64);
    const milliseconds lasting(bench::least(2000, 300));
    const Clock::time_point end = Clock::now() + lasting;
    for (int client = 0; client < 64; ++client)
        clients.emplace_back([&, client] {
            Caller caller(hosted.port, 2 + client % 8, hosted.client.get());
            while (Clock::now() < end) {
                const int status = caller.send(announcement) ? caller.answer().first : 0;
                if (status == 0) {
                    failed = true;
                    return;
                }
                // Once most workers are busy, the service turns away the addresses that have work under way.
                ++(status == 200 ? answered : turnedAway);
            }
        });
    for (std::thread& client : clients) client.join();
    if (failed) return std::nullopt;
    const double seconds = std::chrono::duration<double>(lasting).count();
    return KeptRates{static_cast<double>(answered) / seconds, static_cast<double>(turnedAway) / seconds};
}

/// Plain and TLS side by side.
void keptConnections(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const std::optional<KeptRates> plain = answersASecond(false), tls = answersASecond(true);
        if (!plain || !tls) state.SkipWithError("A client had no answer");
        state.counters["plain requests a second"] = plain.value_or(KeptRates()).answered;
        state.counters["plain refusals a second"] = plain.value_or(KeptRates()).turnedAway;
        state.counters["TLS requests a second"] = tls.value_or(KeptRates()).answered;
        state.counters["TLS refusals a second"] = tls.value_or(KeptRates()).turnedAway;
    }
}
BENCHMARK(keptConnections)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// A player's TLS requests on new connections for three seconds, while `crowd` runs on threads of its own
/// until told to stop.
template <typename Crowd>
void playerAmid(benchmark::State& state, const Hosted& hosted, int callers, Crowd crowd) {
    std::atomic<bool> stopping = false;
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(callers));
    for (int caller = 0; caller < callers; ++caller)
        threads.emplace_back([&, caller] { crowd(caller, stopping); });
    std::vector<double> waits;
    const Clock::time_point end = Clock::now() + milliseconds(bench::least(3000, 300));
    while (Clock::now() < end) {
        waits.push_back(hosted.playersRequest());
        std::this_thread::sleep_for(milliseconds(20));
    }
    stopping = true;
    for (std::thread& thread : threads) thread.join();
    if (std::ranges::min(waits) < 0) state.SkipWithError("The player had no answer");
    std::ranges::sort(waits);
    state.counters["player's median (ms)"] = waits[waits.size() / 2];
    state.counters["player's slowest (ms)"] = waits.back();
}

/// Four TLS callers who announce a body of 10^15 bytes and send as fast as they can, again and again.
void endlessTlsBodies(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const Hosted hosted(true);
        const std::string flood(64 * 1024, 'x');
        playerAmid(state, hosted, 4, [&](int sender, const std::atomic<bool>& stopping) {
            while (!stopping) {
                Caller caller(hosted.port, 60 + sender, hosted.client.get());
                caller.send(post("/api/files/store", "", 1'000'000'000'000'000));
                while (!stopping && caller.send(flood)) {
                }
            }
        });
    }
}
BENCHMARK(endlessTlsBodies)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// 64 TLS callers, 8 to an address, each making a new connection for every request.
void tlsHandshakes(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const Hosted hosted(true);
        playerAmid(state, hosted, bench::least(64, 8), [&](int caller, const std::atomic<bool>& stopping) {
            while (!stopping) {
                Caller shaking(hosted.port, 80 + caller % 8, hosted.client.get());
                if (shaking.send(announcement)) shaking.answer();
            }
        });
    }
}
BENCHMARK(tlsHandshakes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// Bytes that the system still holds to send from the service's port, and how many of its connections hold
/// them.
std::pair<long, int> queuedAtThePort(int port) {
    std::ifstream table("/proc/net/tcp");
    long queued = 0;
    int sockets = 0;
    const std::string local = fmt::format(":{:04X}", port);
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string slot, from, to, state, queues;
        fields >> slot >> from >> to >> state >> queues;
        // Neither the listener nor a connection that has ended and only waits out its last packets.
        if (!from.ends_with(local) || state == "0A" || state == "06") continue;
        ++sockets;
        queued += std::stol(queues.substr(0, queues.find(':')), nullptr, 16);
    }
    return {queued, sockets};
}

/// 64 connections of one guest, 16 from each of four addresses, each ask three times at once for a stored
/// 4 MB file and never read it, while a player asks for the announcement every 50 ms from an address of its
/// own. The answer's deadline is shortened to 2 s, and the count comes 5 s after it.
void unreadAnswers(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const server::Deadlines deadlines{.answer = milliseconds(bench::least(2000, 500))};
        const Hosted hosted(false, deadlines);
        const std::string token = hosted.guestAt(70);
        const std::string file(server::largestFile, 's');
        auto storing = std::make_unique<Caller>(hosted.port, 70, nullptr);
        storing->send(
            post("/api/files/store",
                 fmt::format("{}: {}\r\n{}: save\r\n", wire::sessionHeader, token, wire::fileNameHeader),
                 file.size()) +
            file);
        const wire::Json stored = wire::Json::parse(storing->answer().second, nullptr, false);
        storing.reset();
        if (!stored.contains("url")) {
            state.SkipWithError("No file was stored");
            continue;
        }
        const std::string get =
            fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}: {}\r\n{}: {}\r\n{}: {}\r\n\r\n",
                        stored.at("url").get<std::string>(), wire::clientIdHeader, settings::clientId,
                        wire::clientTokenHeader, settings::clientToken, wire::sessionHeader, token);
        const double before = residentMegabytes();
        std::vector<std::unique_ptr<Caller>> readers;
        for (int reader = 0; reader < bench::least(64, 4); ++reader) {
            readers.push_back(std::make_unique<Caller>(hosted.port, 71 + reader / 16, nullptr, 4096));
            readers.back()->send(get + get + get);
        }
        double held = residentMegabytes(), slowest = 0;
        int refused = 0;
        for (const Clock::time_point end = Clock::now() + milliseconds(bench::least(1500, 200));
             Clock::now() < end;) {
            const double wait = hosted.playersRequest(200);
            if (wait < 0) ++refused;
            slowest = std::max(slowest, wait);
            held = std::max(held, residentMegabytes());
            std::this_thread::sleep_for(milliseconds(50));
        }
        const auto [queuedBefore, socketsBefore] = queuedAtThePort(hosted.port);
        std::this_thread::sleep_for(deadlines.answer + milliseconds(bench::least(5000, 500)));
        const auto [queuedAfter, socketsAfter] = queuedAtThePort(hosted.port);
        if (refused > 0)
            state.SkipWithError(fmt::format("{} of the player's requests failed", refused).c_str());
        state.counters["resident before (MB)"] = before;
        state.counters["resident at most while they wait (MB)"] = held;
        state.counters["player's slowest (ms)"] = slowest;
        state.counters["resident 5 s after (MB)"] = residentMegabytes();
        state.counters["queued before the cut (KB)"] = static_cast<double>(queuedBefore) / 1024;
        state.counters["connections before the cut"] = socketsBefore;
        state.counters["queued 5 s after (KB)"] = static_cast<double>(queuedAfter) / 1024;
        state.counters["connections 5 s after"] = socketsAfter;
    }
}
BENCHMARK(unreadAnswers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// 64 heads of 4 MB uploads from four addresses, each a signed-in guest's, half of them expecting to be told
/// to continue, whose bodies never come; then a player's 100 KB upload from an address of its own.
void announcedBodies(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const Hosted hosted(false);
        std::vector<std::unique_ptr<Caller>> callers;
        for (int address = 10; address < 14; ++address) {
            const std::string token = hosted.guestAt(address);
            for (int caller = 0; caller < 16; ++caller) {
                callers.push_back(std::make_unique<Caller>(hosted.port, address, nullptr));
                callers.back()->send(
                    post("/api/files/store",
                         fmt::format("{}: {}\r\n{}: save\r\n{}", wire::sessionHeader, token,
                                     wire::fileNameHeader, caller % 2 == 0 ? "Expect: 100-continue\r\n" : ""),
                         server::largestFile));
            }
        }
        std::this_thread::sleep_for(milliseconds(500));
        const auto [read, upload] = hosted.playersReadAndUpload(200);
        if (read < 0 || upload < 0)
            state.SkipWithError(fmt::format("The player heard {} {}", -read, -upload).c_str());
        state.counters["player's board read (ms)"] = read;
        state.counters["player's 100 KB upload (ms)"] = upload;
        state.counters["resident (MB)"] = residentMegabytes();
    }
}
BENCHMARK(announcedBodies)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// `connections` connections that send nothing, 16 from each address from 127.0.1.0 on, plain or to a TLS
/// service (whose handshake they never begin); meanwhile a player reads a board and uploads 100 KB.
void idleCrowd(benchmark::State& state, bool tls, int connections) {
    for ([[maybe_unused]] auto iteration : state) {
        const Hosted hosted(tls);
        const double before = residentMegabytes();
        std::vector<std::unique_ptr<Caller>> idle;
        idle.reserve(static_cast<std::size_t>(connections));
        for (int caller = 0; caller < connections; ++caller)
            idle.push_back(std::make_unique<Caller>(hosted.port, 256 + caller / 16, nullptr));
        const auto connected =
            std::ranges::count_if(idle, [](const auto& caller) { return caller->connected(); });
        std::this_thread::sleep_for(milliseconds(bench::least(1000, 200)));
        const double held = residentMegabytes();
        const auto [read, upload] = hosted.playersReadAndUpload(200);
        if (read < 0 || upload < 0)
            state.SkipWithError(fmt::format("The player heard {} {}", -read, -upload).c_str());
        state.counters["connected"] = static_cast<double>(connected);
        state.counters["resident before (MB)"] = before;
        state.counters["resident with them (MB)"] = std::max(held, residentMegabytes());
        state.counters["player's board read (ms)"] = read;
        state.counters["player's 100 KB upload (ms)"] = upload;
    }
}

void idleConnections(benchmark::State& state) {
    idleCrowd(state, false, bench::least(4200, 64));
}
BENCHMARK(idleConnections)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void idleTlsConnections(benchmark::State& state) {
    idleCrowd(state, true, bench::least(8000, 64));
}
BENCHMARK(idleTlsConnections)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace morvane
