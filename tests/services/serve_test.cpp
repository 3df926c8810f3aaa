// The hosting program, run as an operator runs it.
#include "support/test_device.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/resource.h>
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

/// `morvane-services serve` on a free loopback port, its output thrown away, ended with the test at the
/// latest.
class Served {
public:
    /// With `more` words after the database, and `openSslConfiguration` for the library's, when given.
    /// Under an address-space limit of `mostBytes` when given, its errors written to `errors`.
    explicit Served(const std::string& database, std::vector<std::string> more = {"--port", "0"},
                    const std::string& openSslConfiguration = "", rlim_t mostBytes = 0,
                    const std::string& errors = "/dev/null") {
        std::vector<std::string> words{MORVANE_SERVICES_PROGRAM, "serve", "--database", database};
        words.insert(words.end(), more.begin(), more.end());
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        child_ = ::fork();
        if (child_ != 0) return;
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(nowhere, STDOUT_FILENO);
        const int told = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(told, STDERR_FILENO);
        if (mostBytes > 0) {
            const rlimit space{mostBytes, mostBytes};
            ::setrlimit(RLIMIT_AS, &space);
        }
        if (!openSslConfiguration.empty()) ::setenv("OPENSSL_CONF", openSslConfiguration.c_str(), 1);
        ::execv(MORVANE_SERVICES_PROGRAM, arguments.data());
        ::_exit(127);
    }
    Served(const Served&) = delete;
    Served& operator=(const Served&) = delete;
    ~Served() {
        if (!ended() && child_ > 0) ::kill(child_, SIGKILL);
        if (!ended_) ended(0);
    }

    void signal(int number) const {
        if (!ended_) ::kill(child_, number);
    }
    /// Whether it has ended, waiting for it with `options` as waitpid() takes them.
    bool ended(int options = WNOHANG) {
        if (!ended_ && child_ > 0 && ::waitpid(child_, &status_, options) == child_) ended_ = true;
        return ended_;
    }
    int status() const { return status_; }

private:
    pid_t child_ = -1;
    int status_ = 0;
    bool ended_ = false;
};

// A caller who leaves while its answer is written breaks the pipe, and that must cost a write, not the game
// of every player.
TEST(Serve, ABrokenPipeDoesNotEndTheService) {
    const TemporaryFolder folder;
    const std::string database = folder.path() + "/hosted.db";
    Served service(database);
    // The database comes once the service has its port, by when it is ready for signals.
    for (int tries = 0; tries < 500 && !std::filesystem::exists(database); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(database));

    service.signal(SIGPIPE);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(service.ended()) << service.status();

    service.signal(SIGTERM);
    ASSERT_TRUE(service.ended(0));
    EXPECT_TRUE(WIFEXITED(service.status()) && WEXITSTATUS(service.status()) == 0) << service.status();
}

// Short of the memory for its threads, the service does not wait for them for ever: it ends at once, saying
// why, as it does for any other start that fails.
TEST(Serve, AStartThatCannotHaveItsThreadsEndsWithItsReason) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The sanitizer reserves far more address space for itself than the limit";
#endif
    const TemporaryFolder folder;
    const std::string errors = folder.path() + "/errors";
    Served service(folder.path() + "/hosted.db", {"--port", "0"}, "", rlim_t{200} * 1024 * 1024, errors);
    for (int tries = 0; tries < 1000 && !service.ended(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    service.signal(SIGTERM);
    for (int tries = 0; tries < 300 && !service.ended(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(service.ended()) << "It waits, deaf to SIGTERM";
    EXPECT_TRUE(WIFEXITED(service.status()) && WEXITSTATUS(service.status()) == 1) << service.status();
    std::ifstream told(errors);
    const std::string reason((std::istreambuf_iterator<char>(told)), std::istreambuf_iterator<char>());
    EXPECT_THAT(reason, testing::StartsWith("Cannot start ")) << reason;
}

/// A port that nobody listens on just now.
int freePort() {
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

/// Whether a TLS client that offers only `groups`, and for TLS 1.2 only `ciphers`, finishes its handshake.
bool shakesHands(int port, int version, const char* groups, const char* ciphers) {
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()),
                                                               SSL_CTX_free);
    // Static RSA and finite fields are weak enough that the library would not offer them otherwise.
    SSL_CTX_set_security_level(context.get(), 0);
    SSL_CTX_set_min_proto_version(context.get(), version);
    SSL_CTX_set_max_proto_version(context.get(), version);
    if (SSL_CTX_set1_groups_list(context.get(), groups) != 1) ADD_FAILURE() << groups;
    if (version == TLS1_2_VERSION && SSL_CTX_set_cipher_list(context.get(), ciphers) != 1)
        ADD_FAILURE() << ciphers;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const timeval patience{10, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return false;
    }
    const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), socket);
    const bool shaken = SSL_connect(tls.get()) == 1;
    ::close(socket);
    return shaken;
}

// Whatever the library would allow by default, and whatever this machine's configuration adds or takes away:
// a key exchange that costs the service some seventy times a curve's, or one without forward secrecy or
// authenticated encryption, is refused.
TEST(Serve, OnlyCheapKeyExchangesAndAuthenticatedCiphersAreTaken) {
    const TemporaryFolder folder;
    const std::string base = folder.path() + "/";
    const std::string makeCertificate = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=test -keyout " +
                                        base + "key -out " + base + "certificate 2>/dev/null";
    ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
    std::ofstream(base + "openssl.cnf").put('\n'); // The library's own defaults, and nothing more.
    const int port = freePort();
    Served service(
        base + "hosted.db",
        {"--port", std::to_string(port), "--certificate", base + "certificate", "--key", base + "key"},
        base + "openssl.cnf");
    for (int tries = 0; tries < 500 && !std::filesystem::exists(base + "hosted.db"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(base + "hosted.db"));

    const struct {
        int version;
        const char *groups, *ciphers;
        bool taken;
    } offers[] = {
        {TLS1_3_VERSION, "X25519", "", true},
        {TLS1_3_VERSION, "P-256", "", true},
        {TLS1_3_VERSION, "ffdhe8192", "", false},
        {TLS1_3_VERSION, "P-521", "", false},
        {TLS1_2_VERSION, "X25519", "ECDHE-RSA-AES128-GCM-SHA256", true},
        {TLS1_2_VERSION, "X25519", "ECDHE-RSA-CHACHA20-POLY1305", true},
        {TLS1_2_VERSION, "X25519", "AES128-GCM-SHA256", false},
        {TLS1_2_VERSION, "X25519", "AES256-SHA", false},
        {TLS1_2_VERSION, "X25519", "ECDHE-RSA-AES128-SHA", false},
    };
    for (const auto& offer : offers)
        EXPECT_EQ(shakesHands(port, offer.version, offer.groups, offer.ciphers), offer.taken)
            << offer.groups << " " << offer.ciphers;
}

} // namespace
} // namespace morvane
