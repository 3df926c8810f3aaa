// What the hosted program's TLS takes and refuses, on the library's own defaults rather than this machine's
// configuration, and what a handshake costs it; and a caller whose TLS cannot be set up among others.
#include "services/server/service.h"
#include "support/failing_calls.h"
#include "support/test_device.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace morvane {
namespace {

using Clock = std::chrono::steady_clock;

struct QuietLog final : Log {
    void write(std::string_view /*line*/) override {}
};

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    return address;
}

int freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

/// The milliseconds that a handshake offering only `groups`, and for TLS 1.2 only `ciphers`, takes; negative
/// when it is refused. With `request`, also sends it and gives whether an answer with 200 came.
double handshake(int port, int version, const char* groups, const char* ciphers,
                 const std::string& request = "", bool* answered = nullptr) {
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()),
                                                               SSL_CTX_free);
    SSL_CTX_set_security_level(context.get(), 0);
    SSL_CTX_set_min_proto_version(context.get(), version);
    SSL_CTX_set_max_proto_version(context.get(), version);
    SSL_CTX_set1_groups_list(context.get(), groups);
    if (version == TLS1_2_VERSION) SSL_CTX_set_cipher_list(context.get(), ciphers);
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval patience{10, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in to = loopback(port);
    const Clock::time_point start = Clock::now();
    double took = -1;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) {
        const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
        SSL_set_fd(tls.get(), socket);
        if (SSL_connect(tls.get()) == 1) {
            took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            std::array<char, 12> status{};
            std::size_t count = 0;
            if (answered)
                *answered = SSL_write_ex(tls.get(), request.data(), request.size(), &count) == 1 &&
                            SSL_read_ex(tls.get(), status.data(), status.size(), &count) == 1 &&
                            count == 12 && std::string_view(status.data(), 12) == "HTTP/1.1 200";
        }
    }
    ::close(socket);
    return took;
}

/// A self-signed certificate and its key, of `keyType` as openssl names it, as `certificate` and `key` in
/// `base`.
bool madeCertificate(const std::string& base, const std::string& keyType) {
    const std::string make = "openssl req -x509 -newkey " + keyType + " -nodes -subj /CN=bench -keyout " +
                             base + "key -out " + base + "certificate 2>/dev/null";
    return std::system(make.c_str()) == 0;
}

/// `morvane-services serve` over TLS with an RSA certificate, on the library's own defaults.
void tlsOffers(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const TemporaryFolder folder;
        const std::string base = folder.path() + "/";
        if (!madeCertificate(base, "rsa:2048")) {
            state.SkipWithError("No certificate");
            continue;
        }
        std::ofstream(base + "openssl.cnf").put('\n');
        const std::string port = std::to_string(freePort());
        const pid_t child = ::fork();
        if (child == 0) {
            const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
            ::dup2(nowhere, STDOUT_FILENO);
            ::dup2(nowhere, STDERR_FILENO);
            ::setenv("OPENSSL_CONF", (base + "openssl.cnf").c_str(), 1);
            ::execl(MORVANE_SERVICES_PROGRAM, MORVANE_SERVICES_PROGRAM, "serve", "--database",
                    (base + "db").c_str(), "--port", port.c_str(), "--certificate",
                    (base + "certificate").c_str(), "--key", (base + "key").c_str(), nullptr);
            ::_exit(127);
        }
        for (int tries = 0; tries < 500 && !std::filesystem::exists(base + "db"); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const int at = std::stoi(port);
        state.counters["TLS 1.3 X25519 (ms)"] = handshake(at, TLS1_3_VERSION, "X25519", "");
        state.counters["TLS 1.3 P-256 (ms)"] = handshake(at, TLS1_3_VERSION, "P-256", "");
        state.counters["TLS 1.3 ffdhe8192 (ms)"] = handshake(at, TLS1_3_VERSION, "ffdhe8192", "");
        state.counters["TLS 1.2 static RSA (ms)"] =
            handshake(at, TLS1_2_VERSION, "X25519", "AES128-GCM-SHA256");
        state.counters["TLS 1.2 ECDHE CBC (ms)"] =
            handshake(at, TLS1_2_VERSION, "X25519", "ECDHE-RSA-AES128-SHA");
        state.counters["TLS 1.2 ECDHE GCM (ms)"] =
            handshake(at, TLS1_2_VERSION, "X25519", "ECDHE-RSA-AES128-GCM-SHA256");
        ::kill(child, SIGTERM);
        ::waitpid(child, nullptr, 0);
    }
}
BENCHMARK(tlsOffers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

/// Six TLS callers in a row to a service in this process, the third of whom the library has no memory to set
/// up: how many of the others are served.
void failedTlsSetUp(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const TemporaryFolder folder;
        const std::string base = folder.path() + "/";
        if (!madeCertificate(base, "ed25519")) {
            state.SkipWithError("No certificate");
            continue;
        }
        QuietLog log;
        const server::Service service(
            {.databasePath = base + "db", .certificateFile = base + "certificate", .keyFile = base + "key"},
            log);
        const int port = std::stoi(service.address().substr(service.address().rfind(':') + 1));
        const std::string request = "POST /api/announcement HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                                    "22\r\nConnection: close\r\n\r\n{\"template\":\"marquee\"}";
        int served = 0, shaken = 0;
        for (int caller = 0; caller < 6; ++caller) {
            if (caller == 2) failServerTls(1);
            bool answered = false;
            if (handshake(port, TLS1_3_VERSION, "X25519", "", request, &answered) >= 0) ++shaken;
            served += answered ? 1 : 0;
        }
        state.counters["handshakes"] = shaken;
        state.counters["served"] = served;
    }
}
BENCHMARK(failedTlsSetUp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
} // namespace morvane
