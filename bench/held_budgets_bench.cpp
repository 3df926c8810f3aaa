// What a player meets while a crowd of hundreds of loopback addresses, each within its own share, holds what
// every caller shares: connections, handshakes, the bytes of bodies, and TLS's shared locks. The service is
// `morvane-services serve` in a process of its own, under an address-space limit of 3,000,000 KB; the player
// is curl, a process of its own for each request, from an address of its own. Each reports the player's
// slowest request, how many of them were not 200 and how many were 500, the service's resident memory and the
// size of its log. MORVANE_SERVICES_PROGRAM in the environment names another build of the program to measure.
#include "platform/settings.h"
#include "services/secrets.h"
#include "services/wire.h"
#include "smallest.h"
#include "support/caller_from.h"
#include "support/test_device.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace morvane {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// The address of the `index`th caller of a crowd, from 127.1.0.0 on, as a number in host order.
std::uint32_t crowdAddress(int index) {
    return (127u << 24) + (1u << 16) + static_cast<std::uint32_t>(index);
}

/// The player's own address.
constexpr const char* playerAddress = "127.0.250.1";

/// A connection from `from` that has sent `bytes`, left open; -1 when it could not be had.
int connectFrom(std::uint32_t from, int port, std::string_view bytes) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in source{}, to{};
    source.sin_family = to.sin_family = AF_INET;
    source.sin_addr.s_addr = htonl(from);
    to.sin_addr.s_addr = htonl((127u << 24) | 1u);
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        ::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0 ||
        (!bytes.empty() && ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) <= 0)) {
        ::close(socket);
        return -1;
    }
    return socket;
}

/// `morvane-services serve` on a free port, plain or over TLS with a new certificate, under the limit.
class Served {
public:
    explicit Served(bool tls) : tls_(tls) {
        base_ = folder_.path() + "/";
        if (tls && std::system(("openssl req -x509 -newkey ed25519 -nodes -subj /CN=bench -keyout " + base_ +
                                "key -out " + base_ + "certificate 2>/dev/null")
                                   .c_str()) != 0)
            return;
        port_ = freePort();
        const std::string port = std::to_string(port_), database = base_ + "db",
                          certificate = base_ + "certificate", key = base_ + "key";
        child_ = ::fork();
        if (child_ == 0) {
            const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
            ::dup2(nowhere, STDOUT_FILENO);
            const int log = ::open((base_ + "log").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            ::dup2(log, STDERR_FILENO);
#if !defined(__SANITIZE_ADDRESS__) // The sanitizer reserves far more address space for itself than the limit.
            const rlim_t space = rlim_t{3'000'000} * 1024;
            const rlimit limit{space, space};
            ::setrlimit(RLIMIT_AS, &limit);
#endif
            // Another build of the program may be measured side by side.
            const char* given = std::getenv("MORVANE_SERVICES_PROGRAM");
            const char* program = given ? given : MORVANE_SERVICES_PROGRAM;
            if (tls)
                ::execl(program, program, "serve", "--database", database.c_str(), "--port", port.c_str(),
                        "--certificate", certificate.c_str(), "--key", key.c_str(), nullptr);
            else
                ::execl(program, program, "serve", "--database", database.c_str(), "--port", port.c_str(),
                        nullptr);
            ::_exit(127);
        }
        for (int tries = 0; tries < 500 && !std::filesystem::exists(database); ++tries)
            std::this_thread::sleep_for(milliseconds(10));
        std::this_thread::sleep_for(milliseconds(200));
    }
    Served(const Served&) = delete;
    Served& operator=(const Served&) = delete;
    ~Served() {
        if (child_ <= 0) return;
        ::kill(child_, SIGTERM);
        ::waitpid(child_, nullptr, 0);
    }

    bool running() const {
        return child_ > 0 && ::kill(child_, 0) == 0;
    }
    int port() const {
        return port_;
    }
    std::string url() const {
        return fmt::format("{}://127.0.0.1:{}", tls_ ? "https" : "http", port_);
    }
    const std::string& base() const {
        return base_;
    }

    /// The service's resident memory now, in MB.
    double residentMegabytes() const {
        return statusMegabytes("VmRSS:");
    }
    /// The most address space that it has had, in MB.
    double addressSpaceMegabytes() const {
        return statusMegabytes("VmPeak:");
    }
    /// The bytes of its log.
    double logBytes() const {
        std::error_code unknown;
        return static_cast<double>(std::filesystem::file_size(base_ + "log", unknown));
    }

private:
    double statusMegabytes(std::string_view field) const {
        std::ifstream status(fmt::format("/proc/{}/status", child_));
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
        return 0;
    }

    static int freePort() {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(socket);
        return ntohs(address.sin_port);
    }

    TemporaryFolder folder_;
    std::string base_;
    bool tls_;
    int port_ = 0;
    pid_t child_ = -1;
};

/// What curl tells of one request: its status (0 for none) and the body, or its time in seconds.
struct Heard {
    int status = 0;
    std::string rest;
};

Heard curl(const std::string& arguments) {
    const std::string command = fmt::format(
        "curl -s -k --max-time 15 --interface {} -H '{}: {}' -H '{}: {}' {} 2>/dev/null", playerAddress,
        wire::clientIdHeader, settings::clientId, wire::clientTokenHeader, settings::clientToken, arguments);
    const std::unique_ptr<FILE, int (*)(FILE*)> output(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    std::array<char, 4096> chunk{};
    for (std::size_t count = 0; (count = std::fread(chunk.data(), 1, chunk.size(), output.get())) > 0;)
        text.append(chunk.data(), count);
    const std::size_t last = text.rfind('\n');
    Heard heard;
    heard.status = std::atoi(text.c_str() + (last == std::string::npos ? 0 : last + 1));
    heard.rest = text.substr(0, last == std::string::npos ? 0 : last);
    return heard;
}

/// The player: a guest who reads the announcement and stores a 100 KB cloud save, one after the other.
class Player {
public:
    explicit Player(const Served& served) : served_(served) {
        std::ofstream(served.base() + "save", std::ios::binary) << std::string(100 * 1024, 's');
        const Heard guest = curl(fmt::format("-w '\\n%{{http_code}}' -H 'Content-Type: application/json' "
                                             "--data '{{\"guestKey\":\"{}\"}}' {}/api/accounts/guest",
                                             secrets::newToken(), served.url()));
        if (guest.status == 200) session_ = wire::Json::parse(guest.rest).at("token");
    }

    bool signedIn() const { return !session_.empty(); }

    /// Asks for the announcement, stores the save and removes the one before, as the game does, over and
    /// over for `lasting`.
    void play(std::chrono::milliseconds lasting) {
        const std::string json = "-H 'Content-Type: application/json' ";
        const std::string session = fmt::format("-H '{}: {}' ", wire::sessionHeader, session_);
        for (const Clock::time_point end = Clock::now() + lasting; Clock::now() < end;) {
            ask(json +
                fmt::format("--data '{{\"template\":\"marquee\"}}' {}/api/announcement", served_.url()));
            const Heard stored =
                ask(session +
                    fmt::format("-H '{}: saveData.vardenix' -H 'Content-Type: application/octet-stream' "
                                "--data-binary @{}save {}/api/files/store",
                                wire::fileNameHeader, served_.base(), served_.url()));
            if (stored.status != 200) continue;
            const std::string objectId = wire::Json::parse(stored.rest).at("objectId");
            if (!lastFile_.empty())
                ask(session + json +
                    fmt::format("--data '{{\"objectId\":\"{}\"}}' {}/api/files/remove", lastFile_,
                                served_.url()));
            lastFile_ = objectId;
        }
    }

    void report(benchmark::State& state) const {
        state.counters["player's requests"] = asked_;
        state.counters["not 200"] = refused_;
        state.counters["500"] = failed_;
        state.counters["slowest (ms)"] = slowest_;
        state.counters["service resident (MB)"] = resident_;
        state.counters["log (KB)"] = served_.logBytes() / 1024;
        state.counters["service address space (MB)"] = served_.addressSpaceMegabytes();
    }

private:
    /// One request, with what came back: its body.
    Heard ask(const std::string& what) {
        const Heard heard = curl("-w '\\n%{time_total}\\n%{http_code}' " + what);
        const std::size_t last = heard.rest.rfind('\n');
        ++asked_;
        refused_ += heard.status == 200 ? 0 : 1;
        failed_ += heard.status == 500 ? 1 : 0;
        slowest_ = std::max(
            slowest_, std::atof(heard.rest.c_str() + (last == std::string::npos ? 0 : last + 1)) * 1000);
        resident_ = std::max(resident_, served_.residentMegabytes());
        std::this_thread::sleep_for(milliseconds(50));
        return {heard.status, heard.rest.substr(0, last == std::string::npos ? 0 : last)};
    }

    const Served& served_;
    std::string session_, lastFile_;
    int asked_ = 0, refused_ = 0, failed_ = 0;
    double slowest_ = 0, resident_ = 0;
};

/// How long the player plays beside a crowd: as long as measuring needs, or just long enough to play once.
std::chrono::milliseconds playing(std::chrono::seconds full) {
    return bench::least<std::chrono::milliseconds>(full, milliseconds(500));
}

/// Every descriptor that the system allows, for crowds of thousands of connections.
void allowAllDescriptors() {
    rlimit descriptors{};
    ::getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &descriptors);
}

/// Connections that are closed when it goes.
struct Crowd {
    Crowd() = default;
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    ~Crowd() {
        for (const int socket : sockets)
            if (socket >= 0) ::close(socket);
    }
    std::vector<int> sockets;
};

/// `connections` callers, 16 from each address, that each send `bytes` and then nothing, made over `spread`
/// seconds at most; then the player plays for `lasting`.
void crowdHolding(benchmark::State& state, bool tls, int connections, const std::string& bytes,
                  std::chrono::milliseconds lasting) {
    allowAllDescriptors();
    for ([[maybe_unused]] auto iteration : state) {
        const Served served(tls);
        Player player(served);
        if (!served.running() || !player.signedIn()) {
            state.SkipWithError("No service");
            continue;
        }
        Crowd crowd;
        for (int caller = 0; caller < connections; ++caller)
            crowd.sockets.push_back(connectFrom(crowdAddress(caller / 16), served.port(), bytes));
        player.play(lasting);
        player.report(state);
        state.counters["crowd connected"] =
            static_cast<double>(std::ranges::count_if(crowd.sockets, [](int socket) { return socket >= 0; }));
    }
}

/// 8,300 heads, 16 from each of 519 addresses, that announce JSON bodies of 30 KB that never come.
void heldSmallBodies(benchmark::State& state) {
    const std::string head = "POST /api/announcement HTTP/1.1\r\nHost: a\r\nContent-Length: 30000\r\n\r\n{";
    crowdHolding(state, false, static_cast<int>(state.range(0)), head, playing(std::chrono::seconds(6)));
}
BENCHMARK(heldSmallBodies)
    ->Apply(bench::sized<830, 8300>)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

/// 4,000 heads of 3,254 tiny fields each, whose bodies never come.
void headsOfManyFields(benchmark::State& state) {
    std::string head = "POST /api/announcement HTTP/1.1\r\nContent-Length: 100\r\n";
    for (int field = 0; field < 3254; ++field) head += "a:\r\n";
    crowdHolding(state, false, static_cast<int>(state.range(0)), head + "\r\n",
                 playing(std::chrono::seconds(6)));
}
BENCHMARK(headsOfManyFields)
    ->Apply(bench::sized<400, 4000>)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

/// 1,300 TLS connections, 16 from each of 82 addresses, more than the connections' budget holds, that begin a
/// ClientHello and send no more.
void stalledClientHellos(benchmark::State& state) {
    crowdHolding(state, true, static_cast<int>(state.range(0)), std::string("\x16\x03\x01\x02\x00", 5),
                 playing(std::chrono::seconds(6)));
}
BENCHMARK(stalledClientHellos)
    ->Apply(bench::sized<130, 1300>)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

/// 17,000 connections that send nothing, 16 from each of 1,063 addresses: more than the connections' budget
/// holds.
void idleBeyondTheBudget(benchmark::State& state) {
    crowdHolding(state, false, static_cast<int>(state.range(0)), "", playing(std::chrono::seconds(6)));
}
BENCHMARK(idleBeyondTheBudget)
    ->Apply(bench::sized<1700, 17000>)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

/// Signed-in guests from `addresses` addresses, each with `bodies` uploads of 4 MB stalled before their last
/// byte; then the player, from an address that holds nothing, stores its save.
void stalledUploads(benchmark::State& state) {
    allowAllDescriptors();
    const int addresses = static_cast<int>(state.range(0)), bodies = static_cast<int>(state.range(1));
    for ([[maybe_unused]] auto iteration : state) {
        const Served served(false);
        Player player(served);
        if (!served.running() || !player.signedIn()) {
            state.SkipWithError("No service");
            continue;
        }
        Crowd crowd;
        const std::string part(1024 * 1024, 'u');
        for (int address = 0; address < addresses; ++address) {
            CallerFrom guest(served.url(), static_cast<int>(crowdAddress(address) - (127u << 24)));
            guest.becomeGuest();
            const std::string head = fmt::format(
                "POST /api/files/store HTTP/1.1\r\nHost: a\r\n{}: {}\r\n{}: {}\r\n{}: {}\r\nContent-Length: "
                "{}\r\n\r\n",
                wire::clientIdHeader, settings::clientId, wire::clientTokenHeader, settings::clientToken,
                wire::sessionHeader, guest.session, 4 * 1024 * 1024);
            for (int body = 0; body < bodies; ++body)
                crowd.sockets.push_back(connectFrom(crowdAddress(address), served.port(), head + part));
        }
        std::this_thread::sleep_for(milliseconds(bench::least(1500, 300)));
        player.play(playing(std::chrono::seconds(6)));
        player.report(state);
    }
}
BENCHMARK(stalledUploads)
    ->Args({8, 6})
    ->Apply([](benchmark::internal::Benchmark* benchmark) {
        if (!bench::smallestRun()) benchmark->Args({40, 16});
    })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

/// Whether the service has closed or reset `socket`; what it sent is left unread.
bool closedByTheService(int socket) {
    char byte = 0;
    const ssize_t peeked = ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

/// TLS 1.3 connections, 16 from each of `state.range(0)` addresses, that renew their keys in a loop until
/// they are cut or their deadline comes.
void keyUpdateLoops(benchmark::State& state) {
    allowAllDescriptors();
    std::signal(SIGPIPE, SIG_IGN); // Renewals written after a cut break the pipe.
    for ([[maybe_unused]] auto iteration : state) {
        const Served served(true);
        Player player(served);
        if (!served.running() || !player.signedIn()) {
            state.SkipWithError("No service");
            continue;
        }
        std::atomic<bool> stop = false;
        std::atomic<long> renewals = 0;
        std::vector<std::jthread> crowd;
        for (int caller = 0; caller < 16 * state.range(0); ++caller)
            crowd.emplace_back([&, caller] {
                const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()),
                                                                           SSL_CTX_free);
                SSL_CTX_set_min_proto_version(context.get(), TLS1_3_VERSION);
                while (!stop) {
                    const int socket = connectFrom(crowdAddress(caller / 16), served.port(), "");
                    if (socket < 0) continue;
                    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
                    SSL_set_fd(tls.get(), socket);
                    if (SSL_connect(tls.get()) == 1)
                        while (!stop && SSL_key_update(tls.get(), SSL_KEY_UPDATE_REQUESTED) == 1 &&
                               SSL_do_handshake(tls.get()) == 1 && !closedByTheService(socket))
                            ++renewals;
                    ::close(socket);
                }
            });
        std::this_thread::sleep_for(milliseconds(500));
        player.play(playing(std::chrono::seconds(6)));
        stop = true;
        crowd.clear();
        player.report(state);
        state.counters["renewals written"] = static_cast<double>(renewals);
    }
}
BENCHMARK(keyUpdateLoops)
    ->Apply(bench::sized<1, 8, 16>)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

/// One answer's status on a connection kept open, its body read and dropped; 0 when none came.
int statusOfNext(int socket) {
    std::string came;
    std::array<char, 4096> chunk{};
    std::size_t headEnd = std::string::npos;
    while ((headEnd = came.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t count = ::recv(socket, chunk.data(), chunk.size(), 0);
        if (count <= 0) return 0;
        came.append(chunk.data(), static_cast<std::size_t>(count));
    }
    const std::size_t at = came.find("Content-Length: ");
    const std::size_t length = at == std::string::npos ? 0 : std::stoul(came.substr(at + 16));
    while (came.size() < headEnd + 4 + length) {
        const ssize_t count = ::recv(socket, chunk.data(), chunk.size(), 0);
        if (count <= 0) return 0;
        came.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return std::atoi(came.c_str() + 9);
}

/// 64 signed-in guests, one on each of 64 addresses, ask as fast as they are answered for rows of classes
/// that do not exist, each named by 2 KB of its own with newlines, returns and escapes in it, for 10 s; the
/// player plays meanwhile. Reports the refusals, and the service's log and memory before and after.
void callersTextInTheLog(benchmark::State& state) {
    allowAllDescriptors();
    for ([[maybe_unused]] auto iteration : state) {
        const Served served(false);
        Player player(served);
        if (!served.running() || !player.signedIn()) {
            state.SkipWithError("No service");
            continue;
        }
        const double before = served.residentMegabytes();
        std::atomic<bool> stop = false;
        std::atomic<long> refused = 0;
        std::vector<std::jthread> crowd;
        for (int caller = 0; caller < 64; ++caller)
            crowd.emplace_back([&, caller] {
                CallerFrom guest(served.url(), static_cast<int>(crowdAddress(caller) - (127u << 24)));
                guest.becomeGuest();
                const int socket = connectFrom(crowdAddress(caller), served.port(), "");
                for (long asked = 0; socket >= 0 && !stop; ++asked) {
                    const std::string body = wire::Json{
                        {"class", fmt::format("{}-{}\n2026-01-01T00:00:00Z 10.0.0.1 Forged\r\x1b[31m{}",
                                              caller, asked, std::string(2000, 'n'))},
                        {"limit", 1}}.dump();
                    const std::string request = fmt::format(
                        "POST /api/rows/find HTTP/1.1\r\nHost: a\r\n{}: {}\r\n{}: {}\r\n{}: {}\r\nContent-Type: "
                        "application/json\r\nContent-Length: {}\r\n\r\n{}",
                        wire::clientIdHeader, settings::clientId, wire::clientTokenHeader,
                        settings::clientToken, wire::sessionHeader, guest.session, body.size(), body);
                    if (::send(socket, request.data(), request.size(), MSG_NOSIGNAL) <= 0 ||
                        statusOfNext(socket) == 0)
                        break;
                    ++refused;
                }
                if (socket >= 0) ::close(socket);
            });
        player.play(playing(std::chrono::seconds(10)));
        stop = true;
        crowd.clear();
        std::this_thread::sleep_for(
            playing(std::chrono::seconds(12))); // For the allocator's pages to go back.
        player.report(state);
        state.counters["crowd's requests"] = static_cast<double>(refused);
        state.counters["resident before (MB)"] = before;
        state.counters["resident after (MB)"] = served.residentMegabytes();
    }
}
BENCHMARK(callersTextInTheLog)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace morvane
