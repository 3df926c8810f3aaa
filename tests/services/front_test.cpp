// The door of the service as a hostile caller meets it: heads cut anywhere, bodies measured oddly or not at
// all, more bytes than a request, an answer taken slowly, callers who leave at every stage, and callers who
// trickle or take their bytes until a deadline ends them.
#include "platform/settings.h"
#include "services/server/front/front.h"
#include "services/server/operations/stored_files.h"
#include "services/server/service.h"
#include "services/wire.h"
#include "support/caller_from.h"
#include "support/failing_calls.h"
#include "support/test_device.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <net/if.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <optional>
#include <ranges>
#include <regex>
#include <sstream>
#include <thread>

namespace morvane {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

const std::string headOfAnnouncement =
    "POST /api/announcement HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nContent-Type: application/json\r\n";
const std::string announcementBody = R"({"template":"marquee"})";
const std::string announcement = headOfAnnouncement + "Content-Length: 22\r\n\r\n" + announcementBody;

int openDescriptors() {
    return static_cast<int>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")));
}

struct Ending {
    std::string bytes;
    bool orderly; ///< The service closed its side, rather than resetting the connection.
};

milliseconds since(Clock::time_point start) {
    return std::chrono::floor<milliseconds>(Clock::now() - start);
}

/// The operator's log, as a test reads it.
struct HeardLog final : Log {
    void write(std::string_view line) override {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(line);
    }
    int countOf(std::string_view part) {
        const std::scoped_lock lock(mutex);
        return static_cast<int>(std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    std::mutex mutex;
    std::vector<std::string> lines;
};

struct FrontTest : testing::Test {
    /// A new self-signed certificate, as `certificate` and `key` in the folder.
    void makeCertificate() const {
        const std::string base = folder.path() + "/";
        const std::string make = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -keyout " + base +
                                 "key -out " + base + "certificate 2>/dev/null";
        if (std::system(make.c_str()) != 0) ADD_FAILURE() << "No certificate was made";
    }

    /// A server's TLS context with a new self-signed certificate.
    std::unique_ptr<boost::asio::ssl::context> certified() const {
        makeCertificate();
        auto tls = std::make_unique<boost::asio::ssl::context>(boost::asio::ssl::context::tls_server);
        tls->use_certificate_chain_file(folder.path() + "/certificate");
        tls->use_private_key_file(folder.path() + "/key", boost::asio::ssl::context::pem);
        return tls;
    }

    /// A plain service, or one with a new self-signed certificate.
    std::unique_ptr<server::Service> start(bool tls = false, const std::string& host = "127.0.0.1") {
        const std::string base = folder.path() + "/";
        if (tls) makeCertificate();
        auto service = std::make_unique<server::Service>(
            server::ServiceOptions{.databasePath = base + "db",
                                   .host = host,
                                   .certificateFile = tls ? base + "certificate" : "",
                                   .keyFile = tls ? base + "key" : ""},
            log);
        port = std::stoi(service->address().substr(service->address().rfind(':') + 1));
        return service;
    }

    sockaddr_in serviceAddress() const {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl((127u << 24) | 1u);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        return address;
    }

    /// Connected from 127.0.0.`lastByte`, with `bytes` sent.
    int call(std::string_view bytes, int lastByte = 1) const {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl((127u << 24) | static_cast<std::uint32_t>(lastByte));
        const sockaddr_in to = serviceAddress();
        EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
        EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        EXPECT_EQ(::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
        return socket;
    }

    /// All that comes until the service ends the connection, and closes ours. Empty when nothing comes.
    static Ending readToEnd(int socket) {
        Ending ending{"", false};
        std::array<char, 4096> chunk{};
        for (pollfd watched{socket, POLLIN, 0}; ::poll(&watched, 1, 5000) > 0;) {
            const ssize_t count = ::recv(socket, chunk.data(), chunk.size(), 0);
            if (count <= 0) {
                ending.orderly = count == 0;
                break;
            }
            ending.bytes.append(chunk.data(), static_cast<std::size_t>(count));
        }
        ::close(socket);
        return ending;
    }

    /// Over TLS, from a caller who takes the answer late and a kilobyte at a time: all that comes after the
    /// head.
    std::string tlsBodyOf(const std::string& request) const {
        const std::string answer = tlsExchange(request, true);
        const std::size_t body = answer.find("\r\n\r\n");
        return body == std::string::npos ? "" : answer.substr(body + 4);
    }

    /// Over TLS: all that comes back for `request` until the service closes. A slow caller has a small
    /// window, takes nothing at first and then a kilobyte at a time.
    std::string tlsExchange(const std::string& request, bool slowly = false) const {
        std::optional<std::string> answer = tlsAnswer(request, slowly);
        if (!answer) ADD_FAILURE() << "No TLS exchange";
        return answer.value_or("");
    }

    /// The same, or nothing when the service does not shake hands within 5 seconds.
    std::optional<std::string> tlsAnswer(const std::string& request, bool slowly = false) const {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int smallWindow = 4096;
        if (slowly) ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &smallWindow, sizeof smallWindow);
        const timeval patience{5, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in to = serviceAddress();
        EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()),
                                                                   SSL_CTX_free);
        const std::unique_ptr<SSL, void (*)(SSL*)> tls(SSL_new(context.get()), SSL_free);
        SSL_set_fd(tls.get(), socket);
        std::string answer;
        std::array<char, 4096> chunk{};
        const std::size_t chunkSize = slowly ? 1024 : chunk.size();
        std::size_t count = 0;
        if (SSL_connect(tls.get()) != 1 ||
            SSL_write_ex(tls.get(), request.data(), request.size(), &count) != 1) {
            ::close(socket);
            return std::nullopt;
        }
        // Meanwhile the service fills what the system holds for the connection, and has to wait for the
        // caller.
        if (slowly) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        while (SSL_read_ex(tls.get(), chunk.data(), chunkSize, &count) == 1)
            answer.append(chunk.data(), count);
        ::close(socket);
        return answer;
    }

    /// The status line that has come, or begun to come, within two seconds, left unread.
    static std::string statusOf(int socket) {
        pollfd watched{socket, POLLIN, 0};
        std::array<char, 12> status{};
        if (::poll(&watched, 1, 2000) != 1 || ::recv(socket, status.data(), status.size(), MSG_PEEK) != 12)
            return "";
        return {status.data(), status.size()};
    }

    /// A caller who takes none of its answer.
    int untaking(std::string_view request) const {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int tinyWindow = 4096;
        ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &tinyWindow, sizeof tinyWindow);
        const sockaddr_in to = serviceAddress();
        EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        EXPECT_EQ(::send(socket, request.data(), request.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(request.size()));
        return socket;
    }

    /// Waits up to two seconds for `holds` to come true.
    template <typename Condition>
    static bool eventually(Condition holds) {
        for (int tries = 0; tries < 200 && !holds(); ++tries) std::this_thread::sleep_for(milliseconds(10));
        return holds();
    }

    /// Waits a while for the service to let go of what its callers have left. A caller who has closed may
    /// still wait to be accepted, and then is briefly open again, so a count counts once it has held a while.
    static int descriptorsSettledAt(int expected) {
        int count = openDescriptors();
        for (int tries = 0, held = 0; tries < 500 && held < 20; ++tries) {
            std::this_thread::sleep_for(milliseconds(10));
            const int now = openDescriptors();
            held = now == expected && now == count ? held + 1 : 0;
            count = now;
        }
        return count;
    }

    TemporaryFolder folder;
    HeardLog log;
    int port = 0;
};

/// Short enough for a test, and far enough apart that a test tells which of them ended a connection.
const server::Deadlines shortDeadlines{
    .head = milliseconds(300), .request = milliseconds(600), .answer = milliseconds(400)};
const std::string headOfUpload = "POST / HTTP/1.1\r\nConnection: close\r\nContent-Length: 100\r\n\r\n";
const std::string upload = headOfUpload + std::string(100, 'x');

/// A bare front with short deadlines, whose workers count the requests and answer each with more than the
/// system holds for a connection, so that the service has to wait for the caller to take it.
struct DeadlineTest : FrontTest {
    struct Trickled {
        std::size_t sent;    ///< Of the trickled bytes, before anything came back.
        milliseconds lasted; ///< From the connect until something came back, or all was sent.
        Ending ending;
    };

    void SetUp() override {
        front.start(
            [this](const server::Request&, const std::string&) {
                ++answered;
                server::Answer whole(boost::beast::http::status::ok, 11);
                whole.body() = answer;
                return whole;
            },
            2);
        port = front.port();
    }

    /// Sends `atOnce`, then `trickled` a byte every `gap` until the service sends anything or closes.
    Trickled trickle(std::string_view atOnce, std::string_view trickled, milliseconds gap) const {
        const Clock::time_point start = Clock::now();
        const int socket = call(atOnce);
        std::size_t sent = 0;
        for (pollfd watched{socket, POLLIN, 0};
             sent < trickled.size() && ::poll(&watched, 1, static_cast<int>(gap.count())) == 0; ++sent)
            if (::send(socket, trickled.data() + sent, 1, MSG_NOSIGNAL) != 1) break;
        const milliseconds lasted = since(start);
        return {sent, lasted, readToEnd(socket)};
    }

    const std::string answer = std::string(16 * 1024 * 1024, 'a');
    std::atomic<int> answered = 0;
    server::Front front{"127.0.0.1", 0, nullptr, {.deadlines = shortDeadlines}, log};
};

TEST_F(FrontTest, ABodyMeasuredOddlyOrNotAtAllIsAnsweredAtOnce) {
    const auto service = start();
    const struct {
        std::string headers;
        const char* status;
    } cases[] = {
        {"Content-Length: 022\r\n", "HTTP/1.1 200"},
        {"Transfer-Encoding: chunked\r\n", "HTTP/1.1 411"},
        {"Content-Length: 22\r\nTransfer-Encoding: chunked\r\n", "HTTP/1.1 411"},
        {"Transfer-Encoding: chunked\r\nContent-Length: 22\r\n", "HTTP/1.1 411"},
        {"Content-Length : 22\r\n", "HTTP/1.1 400"},
        {"Content-Length: -22\r\n", "HTTP/1.1 4"},
        {"Content-Length: +22\r\n", "HTTP/1.1 4"},
        {"Content-Length: 99999999999999999999999\r\n", "HTTP/1.1 411"},
    };
    for (const auto& odd : cases) {
        const Ending ending =
            readToEnd(call(fmt::format("{}{}\r\n{}", headOfAnnouncement, odd.headers, announcementBody)));
        EXPECT_THAT(ending.bytes, StartsWith(odd.status)) << odd.headers;
    }
}

TEST_F(FrontTest, ARequestCutAtAnyByteIsAnsweredOnce) {
    const auto service = start();
    for (std::size_t cut = 1; cut < announcement.size(); ++cut) {
        const int socket = call(std::string_view(announcement).substr(0, cut));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ::send(socket, announcement.data() + cut, announcement.size() - cut, MSG_NOSIGNAL);
        const Ending ending = readToEnd(socket);
        EXPECT_THAT(ending.bytes, StartsWith("HTTP/1.1 200")) << cut;
        EXPECT_EQ(ending.bytes.find("HTTP/", 1), std::string::npos) << cut;
    }
}

// Closing a connection whose bytes lie unread resets it, and a reset can overtake the answer on its way.
TEST_F(FrontTest, TheAnswerEndsInAnOrderlyCloseThoughTheCallerSentMore) {
    const auto service = start();
    const std::string more(256 * 1024, 'x');
    const struct {
        std::string request;
        const char* status;
    } cases[] = {
        {headOfAnnouncement + "Transfer-Encoding: chunked\r\n\r\n40000\r\n" + more, "HTTP/1.1 411"},
        {announcement + more, "HTTP/1.1 200"},
    };
    for (const auto& greedy : cases) {
        const Ending ending = readToEnd(call(greedy.request));
        EXPECT_THAT(ending.bytes, StartsWith(greedy.status)) << greedy.status;
        EXPECT_TRUE(ending.orderly) << greedy.status;
    }
}

TEST_F(FrontTest, ALargeAnswerReachesASlowReaderWholeOverTls) {
    const auto service = start(/*tls=*/true);
    const std::string game =
        fmt::format("\r\nConnection: close\r\n{}: {}\r\n{}: {}\r\n", wire::clientIdHeader, settings::clientId,
                    wire::clientTokenHeader, settings::clientToken);
    const auto post = [&](const std::string& path, const std::string& headers, const std::string& body) {
        return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1{}{}Content-Length: {}\r\n\r\n{}", path, game,
                           headers, body.size(), body);
    };
    const std::string guestKey(40, 'k');
    const auto session =
        wire::Json::parse(tlsBodyOf(post("/api/accounts/guest", "Content-Type: application/json\r\n",
                                         wire::Json{{"guestKey", guestKey}}.dump())),
                          nullptr, false);
    ASSERT_TRUE(session.contains("token")) << session;
    const std::string signedIn =
        fmt::format("{}: {}\r\n", wire::sessionHeader, session.at("token").get<std::string>());

    std::string save(server::largestFile, ' ');
    for (std::size_t at = 0; at < save.size(); ++at) save[at] = static_cast<char>('a' + at * 7 % 26);
    const auto stored = wire::Json::parse(
        tlsBodyOf(post("/api/files/store", signedIn + wire::fileNameHeader + ": save\r\n", save)), nullptr,
        false);
    ASSERT_TRUE(stored.contains("url")) << stored;
    const std::string get = fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1{}{}\r\n",
                                        stored.at("url").get<std::string>(), game, signedIn);
    EXPECT_TRUE(tlsBodyOf(get) == save);
}

TEST_F(FrontTest, AnIPv6AddressIsBracketedBeforeItsPort) {
    const auto service = start(/*tls=*/true, "::1");
    EXPECT_EQ(service->address(), "https://[::1]:" + std::to_string(port));
}

TEST_F(FrontTest, CallersWhoCameWhileDescriptorsRanOutAreServedOnceTheyAreBack) {
    const auto service = start();
    std::vector<int> waiting(20);
    std::ranges::generate(waiting, [] { return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); });
    rlimit descriptors{};
    ::getrlimit(RLIMIT_NOFILE, &descriptors);
    const rlimit usual = descriptors;
    descriptors.rlim_cur = static_cast<rlim_t>(openDescriptors()) + 2;
    ::setrlimit(RLIMIT_NOFILE, &descriptors);
    const sockaddr_in to = serviceAddress();
    for (const int socket : waiting)
        EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::setrlimit(RLIMIT_NOFILE, &usual);
    // Only now, since an answer may need descriptors of its own.
    for (const int socket : waiting) ::send(socket, announcement.data(), announcement.size(), MSG_NOSIGNAL);
    for (const int socket : waiting) EXPECT_THAT(readToEnd(socket).bytes, StartsWith("HTTP/1.1 200"));
}

// Under any limit, some descriptors stay for the database and the log, however many callers come: 256 of
// them, or a quarter of a low limit.
TEST(ConnectionsAllowedTest, SomeDescriptorsAlwaysStayForTheRestOfTheProcess) {
    const std::vector<std::pair<std::optional<std::size_t>, std::size_t>> cases{
        {64, 48},
        {256, 192},
        {1000, 750},
        {1024, 768},
        {1025, 769},
        {65536, 65280},
        {std::nullopt, server::connectionsWithoutADescriptorLimit}};
    for (const auto& [limit, connections] : cases)
        EXPECT_EQ(server::connectionsAllowed(limit), connections) << limit.value_or(0);
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// A crowd's bodies and answers come and go by the megabyte, among small blocks that outlive them; once they
// have gone, their memory is the system's again.
TEST(LargeBlocksTest, GoBackToTheSystemOnceFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The sanitizer's allocator keeps freed blocks on purpose";
#endif
    server::keepTheAllocatorLean();
    std::vector<std::string> large, small;
    // One larger than those that follow has come and gone before them.
    large.emplace_back(2 * server::largestFile, 'e');
    large.clear();
    const double before = residentMegabytes();
    for (int block = 0; block < 64; ++block) {
        large.emplace_back(server::largestFile, 'l');
        small.emplace_back(100, 's');
    }
    EXPECT_GT(residentMegabytes() - before, 200);
    large.clear();
    EXPECT_LT(residentMegabytes() - before, 16);
}

/// The allocator's arenas, as it reports them.
int arenas() {
    char* report = nullptr;
    std::size_t size = 0;
    FILE* written = ::open_memstream(&report, &size);
    ::malloc_info(0, written);
    std::fclose(written);
    const std::string text(report, size);
    std::free(report); // NOLINT(cppcoreguidelines-no-malloc): open_memstream's own.
    int count = 0;
    for (std::size_t at = text.find("<heap nr="); at != std::string::npos;
         at = text.find("<heap nr=", at + 1))
        ++count;
    return count;
}

// Many threads that allocate at once share a few arenas, rather than reserve 64 MB of address space each.
TEST(LargeBlocksTest, ManyThreadsShareAFewArenas) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The sanitizer has an allocator of its own";
#endif
    const int before = arenas();
    // The allocator settles how many arenas it may make once it has made eight.
    if (before > 8) GTEST_SKIP() << "Earlier tests in this process made " << before << " arenas";
    server::keepTheAllocatorLean();
    std::barrier allThere(32);
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 32; ++thread)
        threads.emplace_back([&allThere] {
            std::vector<std::string> held;
            allThere.arrive_and_wait();
            for (int block = 0; block < 200; ++block) held.emplace_back(1000, 'a');
            allThere.arrive_and_wait();
        });
    threads.clear();
    EXPECT_LE(arenas(), std::max(before, server::mallocArenas));
}

TEST_F(FrontTest, NoDescriptorOutlivesItsCallerOrTheService) {
    const int beforeAll = openDescriptors();
    for (const bool tls : {false, true}) {
        auto service = start(tls);
        const int idle = openDescriptors();
        for (int caller = 0; caller < 30; ++caller) {
            const int socket = call(std::string_view(announcement).substr(0, 10 * (caller % 3)), 2);
            if (caller % 5 == 0) ::shutdown(socket, SHUT_WR);
            const linger reset{.l_onoff = caller % 2, .l_linger = 0};
            ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            ::close(socket);
        }
        EXPECT_EQ(descriptorsSettledAt(idle), idle) << tls;

        std::vector<int> staying(5);
        std::ranges::generate(staying, [&] { return call("", 3); });
        EXPECT_EQ(descriptorsSettledAt(idle + 10), idle + 10) << tls;
        service.reset();
        for (const int socket : staying) ::close(socket);
    }
    EXPECT_EQ(descriptorsSettledAt(beforeAll), beforeAll);
}

// However steadily the bytes come, a stage ends at its deadline, and no worker sees the request.
TEST_F(DeadlineTest, ACallerWhoTricklesIsClosedUnansweredAtTheDeadlineOfItsStage) {
    const struct {
        const char* stage;
        std::string atOnce, trickled;
        milliseconds gap, deadline;
    } cases[] = {
        {"head", "", headOfUpload, milliseconds(20), shortDeadlines.head},
        {"body", headOfUpload, upload.substr(headOfUpload.size()), milliseconds(15), shortDeadlines.request},
    };
    for (const auto& slow : cases) {
        const Trickled trickled = trickle(slow.atOnce, slow.trickled, slow.gap);
        EXPECT_LT(trickled.sent, slow.trickled.size()) << slow.stage;
        EXPECT_GE(trickled.lasted.count(), slow.deadline.count()) << slow.stage;
        EXPECT_EQ(trickled.ending.bytes.size(), 0u) << slow.stage;
    }
    EXPECT_EQ(answered, 0);
}

TEST_F(DeadlineTest, ACallerWhoTakesNoneOfTheAnswerIsClosedAtTheAnswerDeadline) {
    const int idle = openDescriptors();
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int tinyWindow = 4096;
    ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &tinyWindow, sizeof tinyWindow);
    const sockaddr_in to = serviceAddress();
    ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    const Clock::time_point start = Clock::now();
    ASSERT_EQ(::send(socket, upload.data(), upload.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(upload.size()));
    ASSERT_TRUE(eventually([&] { return answered == 1; }));
    // The service lets go of its side while the caller reads nothing.
    EXPECT_TRUE(eventually([&] { return openDescriptors() == idle + 1; }));
    EXPECT_GE(since(start).count(), shortDeadlines.answer.count());
    const Ending ending = readToEnd(socket);
    EXPECT_GT(ending.bytes.size(), 0u);
    EXPECT_LT(ending.bytes.size(), answer.size());
}

// Longer in all than any one deadline, and idle for most of each stage: the deadlines hold stages, not the
// whole exchange, and not a pause.
TEST_F(DeadlineTest, ACallerSlowInEveryStageButWithinEachDeadlineIsAnsweredWhole) {
    const int socket = call("");
    // The head is in after 180 ms and the body after 480; each piece comes 60 ms after the last.
    const std::size_t pieces = 8, piece = (upload.size() + pieces - 1) / pieces;
    for (std::size_t at = 0; at < upload.size(); at += piece) {
        std::this_thread::sleep_for(milliseconds(60));
        const std::string_view bytes = std::string_view(upload).substr(at, piece);
        EXPECT_EQ(::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    // Past the request's deadline, while the answer waits for the caller.
    std::this_thread::sleep_for(milliseconds(250));
    const Ending ending = readToEnd(socket);
    const std::size_t head = ending.bytes.find("\r\n\r\n") + 4;
    EXPECT_EQ(ending.bytes.size() - head, answer.size());
    EXPECT_TRUE(ending.bytes.substr(head) == answer);
    EXPECT_TRUE(ending.orderly);
}

/// A bare front whose workers answer each request with its own body, a GET of /large with more than the
/// system holds for a connection, and one of /address with the caller's address.
struct EchoTest : FrontTest {
    static constexpr std::size_t largeAnswer = 16 * 1024 * 1024;

    void begin(const server::FrontOptions& options, int workers = 2,
               boost::asio::ssl::context* tls = nullptr) {
        front.reset();
        front.emplace("127.0.0.1", 0, tls, options, heard);
        front->start(
            [this](const server::Request& request, const std::string& address) {
                server::Answer echo(boost::beast::http::status::ok, 11);
                ++asked;
                if (request.target() == "/address") {
                    echo.body() = address;
                    return echo;
                }
                if (request.target() == "/large") opened.wait();
                echo.body() = request.target() == "/large" ? std::string(largeAnswer, 'a') : request.body();
                return echo;
            },
            workers);
        port = front->port();
    }

    static std::string post(std::size_t bodySize, std::string_view more = "") {
        return fmt::format("POST / HTTP/1.1\r\nContent-Length: {}\r\n{}\r\n", bodySize, more);
    }

    /// The connections of the service's port that the system still holds, whether or not the service does.
    std::vector<std::string> socketsOfThePort() const {
        std::ifstream table("/proc/net/tcp");
        std::vector<std::string> held;
        // The service's own end, 127.0.0.1 and its port: other programs' callers may have the same port
        // number on another loopback address.
        const std::string service = fmt::format("0100007F:{:04X}", this->port), listening = "0A";
        for (std::string line; std::getline(table, line);) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            if (local == service && state != listening) held.push_back(line);
        }
        return held;
    }

    HeardLog heard;
    std::optional<server::Front> front;
    std::atomic<int> asked = 0;
    std::promise<void> gate; ///< The large answers wait until it opens.
    std::shared_future<void> opened = gate.get_future().share();
};

// Each body is counted before it is read, and one that the budget cannot hold is refused before it comes.
TEST_F(EchoTest, BodiesBeyondTheBudgetAreToldToComeBackLaterAndTheBudgetComesBack) {
    // Large bodies may fill three quarters of it: two of them, and not three.
    begin({.heldBytes = (2 * server::largestFile + 1024 * 1024) / 3 * 4});
    const std::string half(server::largestFile / 2, 'x');
    std::vector<int> stalled{call(post(server::largestFile) + half, 2),
                             call(post(server::largestFile) + half, 3)};
    ASSERT_TRUE(eventually([&] { return front->heldBytes() >= 2 * server::largestFile; }));

    const Ending refused = readToEnd(call(post(server::largestFile), 4));
    EXPECT_THAT(refused.bytes, StartsWith("HTTP/1.1 503"));
    EXPECT_THAT(refused.bytes, HasSubstr("Retry-After: "));
    EXPECT_EQ(heard.countOf("at their budget"), 1);
    EXPECT_THAT(readToEnd(call(post(5, "Connection: close\r\n") + "small", 5)).bytes,
                StartsWith("HTTP/1.1 200"));

    for (const int socket : stalled) ::close(socket);
    EXPECT_TRUE(eventually([&] { return front->heldBytes() == 0; })) << front->heldBytes();
}

// A few addresses that announce large bodies and never send them must not hold the budget that everyone's
// uploads share: each may hold an eighth of it, and no more is counted for them, nor does any of them hear
// that it may send its body.
TEST_F(EchoTest, AnAddressHoldsOnlyItsShareOfTheLargeBodies) {
    begin({});
    const std::size_t share = server::defaultHeldBytes / 4 * 3 / 8, bodies = share / server::largestFile;
    std::vector<int> announced;
    for (std::size_t body = 0; body < bodies + 3; ++body)
        announced.push_back(call(post(server::largestFile, "Expect: 100-continue\r\n"), 6));
    EXPECT_EQ(std::ranges::count(announced | std::views::transform(statusOf), "HTTP/1.1 503"), 3);
    EXPECT_TRUE(eventually([&] { return front->heldBytes() == bodies * server::largestFile; }))
        << front->heldBytes();
    // Another address has a share of its own.
    const std::string body(server::largestFile, 'b');
    EXPECT_THAT(readToEnd(call(post(body.size(), "Connection: close\r\n") + body, 7)).bytes,
                StartsWith("HTTP/1.1 200"));
    for (const int socket : announced) ::close(socket);
    EXPECT_TRUE(eventually([&] { return front->heldBytes() == 0; })) << front->heldBytes();
}

// A caller who asks for a large answer and takes none of it holds the answer's bytes until its deadline, so
// they count, and while they have spent the budget no other answer is made. Workers that make answers at
// the same time each count theirs as they make it, so that together they cannot overshoot the budget.
TEST_F(EchoTest, AnswersThatCallersLeaveUntakenCountAgainstTheBudgetToo) {
    const std::size_t budget = largeAnswer * 3 / 2;
    begin({.heldBytes = budget}, 2);
    const std::string get = "GET /large HTTP/1.1\r\n\r\n";
    // Both are let in, and both workers make their answers at once.
    std::vector<int> untaken{untaking(get), untaking(get)};
    ASSERT_TRUE(eventually([&] { return asked == 2; }));
    gate.set_value();
    const auto statuses = untaken | std::views::transform(statusOf);
    EXPECT_THAT(std::vector<std::string>(statuses.begin(), statuses.end()),
                testing::UnorderedElementsAre("HTTP/1.1 200", "HTTP/1.1 503"));
    EXPECT_GE(front->heldBytes(), largeAnswer);
    EXPECT_LE(front->heldBytes(), budget);
    EXPECT_EQ(heard.countOf("at their budget"), 1);
    EXPECT_EQ(readToEnd(call(get)).bytes.substr(0, 12), "HTTP/1.1 503");
    for (const int socket : untaken) ::close(socket);
}

// Answers go in the order of the requests, over one connection that stays open until the caller asks.
TEST_F(FrontTest, AConnectionCarriesRequestAfterRequest) {
    const std::string open =
        "POST /api/announcement HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 22\r\n\r\n";
    const std::string requests = open + announcementBody + open + announcementBody + announcement;
    for (const bool tls : {false, true}) {
        const auto service = start(tls);
        const std::string answers = tls ? tlsExchange(requests) : readToEnd(call(requests)).bytes;
        std::size_t count = 0;
        for (std::size_t at = 0; (at = answers.find("HTTP/1.1 200", at)) != std::string::npos; ++at) ++count;
        EXPECT_EQ(count, 3u) << tls << answers;
        EXPECT_THAT(answers, testing::EndsWith(R"({"text":""})")) << tls;
    }
}

TEST_F(EchoTest, AHeadTooLongOrABodyTooLargeIsRefusedBeforeItEnds) {
    begin({});
    const struct {
        std::string request;
        const char* status;
    } cases[] = {
        {post(1, "X-Pad: " + std::string(server::largestHead, 'x') + "\r\n"), "HTTP/1.1 431"},
        {post(1'000'000'000'000'000), "HTTP/1.1 413"},
    };
    for (const auto& large : cases) {
        const int socket = call(large.request);
        pollfd watched{socket, POLLIN, 0};
        EXPECT_EQ(::poll(&watched, 1, 2000), 1) << large.status;
        EXPECT_THAT(readToEnd(socket).bytes, StartsWith(large.status));
    }
}

TEST_F(EchoTest, ACallerWhoExpectsToContinueHearsSoBeforeItSendsTheBody) {
    begin({});
    const int socket = call(post(4, "Expect: 100-continue\r\nConnection: close\r\n"));
    pollfd watched{socket, POLLIN, 0};
    ASSERT_EQ(::poll(&watched, 1, 2000), 1);
    std::array<char, 64> chunk{};
    const ssize_t count = ::recv(socket, chunk.data(), chunk.size(), 0);
    EXPECT_EQ(std::string_view(chunk.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))),
              "HTTP/1.1 100 Continue\r\n\r\n");
    ::send(socket, "body", 4, MSG_NOSIGNAL);
    const Ending ending = readToEnd(socket);
    EXPECT_THAT(ending.bytes, StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(ending.bytes, testing::EndsWith("body"));
}

// Left to the system, a closed connection would go on sending what it holds to a caller who takes nothing.
TEST_F(EchoTest, AnAnswerCutAtItsDeadlineStopsFlowing) {
    begin({.deadlines = shortDeadlines});
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int tinyWindow = 4096;
    ::setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &tinyWindow, sizeof tinyWindow);
    const sockaddr_in to = serviceAddress();
    ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    const std::string request = post(server::largestFile) + std::string(server::largestFile, 'e');
    ASSERT_EQ(::send(socket, request.data(), request.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(request.size()));
    EXPECT_TRUE(eventually([&] { return heard.countOf("deadline of its answer") == 1; }));
    EXPECT_TRUE(eventually([&] { return socketsOfThePort().empty(); })) << socketsOfThePort().front();
    ::close(socket);
}

// The operations count callers by the same address as the connections are counted by.
TEST_F(EchoTest, AnOperationIsToldWhereItsCallerIs) {
    begin({});
    const Ending ending = readToEnd(call("GET /address HTTP/1.1\r\nConnection: close\r\n\r\n", 7));
    EXPECT_THAT(ending.bytes, StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(ending.bytes, testing::EndsWith("\r\n\r\n127.0.0.7"));
    // This machine, where a proxy would call from, is no address that a limit may count.
    const Ending own = readToEnd(call("GET /address HTTP/1.1\r\nConnection: close\r\n\r\n"));
    EXPECT_THAT(own.bytes, StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(own.bytes, testing::EndsWith("\r\n\r\n"));
}

// Behind a proxy that the operator names, each request is the caller that the proxy adds last to its
// X-Forwarded-For; anyone else may write the header, and is still the address that it calls from.
TEST_F(EchoTest, ATrustedProxyNamesItsCallersAndNobodyElseDoes) {
    begin({.trustedProxies = server::TrustedProxies({"127.0.0.1", "127.0.0.8/30"})});
    const struct {
        int from;
        const char* forwardedFor;
        const char* caller;
    } cases[] = {
        {1, "X-Forwarded-For: 203.0.113.9\r\n", "203.0.113.9"},
        {1, "X-Forwarded-For: 127.0.0.20, 198.51.100.7\r\n", "198.51.100.7"},
        {1, "X-Forwarded-For: 10.1.1.1\r\nX-Forwarded-For: 10.2.2.2\r\n", "10.2.2.2"},
        {9, "X-Forwarded-For: 2001:db8:1:2:3::5\r\n", "2001:db8:1:2::/64"},
        {9, "X-Forwarded-For: [::ffff:192.0.2.1]:4000\r\n", "192.0.2.1"},
        {1, "X-Forwarded-For: 127.0.0.1\r\n", ""}, // a caller of the proxy on this machine
        {1, "", ""},
        {9, "X-Forwarded-For: a name\r\n", "127.0.0.9"},
        {7, "X-Forwarded-For: 203.0.113.9\r\n", "127.0.0.7"},
        {12, "X-Forwarded-For: 127.0.0.1\r\n", "127.0.0.12"},
    };
    for (const auto& request : cases) {
        const Ending ending = readToEnd(
            call(fmt::format("GET /address HTTP/1.1\r\n{}Connection: close\r\n\r\n", request.forwardedFor),
                 request.from));
        EXPECT_THAT(ending.bytes, StartsWith("HTTP/1.1 200")) << request.forwardedFor;
        EXPECT_THAT(ending.bytes, testing::EndsWith(std::string("\r\n\r\n") + request.caller))
            << request.from << " " << request.forwardedFor;
    }
    // A proxy holds its players' connections, which are no one address's.
    std::vector<int> proxied(server::connectionsPerAddress + 4);
    std::ranges::generate(proxied, [&] { return call("", 10); });
    const Ending more = readToEnd(call("GET /address HTTP/1.1\r\nConnection: close\r\n\r\n", 10));
    EXPECT_THAT(more.bytes, testing::EndsWith("\r\n\r\n127.0.0.10"));
    for (const int socket : proxied) ::close(socket);
    EXPECT_THROW(server::TrustedProxies({"proxy.example"}), std::invalid_argument);
}

/// Sets this thread apart in a network of its own, whose loopback has `addresses` beside ::1 and 127.0.0.1.
/// False when the system lets no network be made.
bool ownNetworkWith(const std::vector<std::string>& addresses) {
    if (::unshare(CLONE_NEWNET) != 0) return false;
    const int control = ::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq up{};
    std::strncpy(up.ifr_name, "lo", IFNAMSIZ - 1);
    bool made = control >= 0 && ::ioctl(control, SIOCGIFFLAGS, &up) == 0;
    up.ifr_flags = static_cast<short>(up.ifr_flags | IFF_UP);
    made = made && ::ioctl(control, SIOCSIFFLAGS, &up) == 0;
    for (const std::string& address : addresses) {
        // As the system's own struct in6_ifreq, whose header cannot be had beside the C library's.
        struct {
            in6_addr address;
            std::uint32_t prefixLength;
            int interface;
        } added{{}, 128, static_cast<int>(::if_nametoindex("lo"))};
        made = made && ::inet_pton(AF_INET6, address.c_str(), &added.address) == 1 &&
               ::ioctl(control, SIOCSIFADDR, &added) == 0;
    }
    if (control >= 0) ::close(control);
    // A new address may be had a moment after it is added.
    for (const std::string& address : addresses) {
        sockaddr_in6 at{};
        at.sin6_family = AF_INET6;
        ::inet_pton(AF_INET6, address.c_str(), &at.sin6_addr);
        bool bound = false;
        for (int tries = 0; made && !bound && tries < 200; ++tries) {
            const int socket = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
            bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
            ::close(socket);
            if (!bound) std::this_thread::sleep_for(milliseconds(10));
        }
        made = made && bound;
    }
    return made;
}

// Only ::1 is this machine among the IPv6 addresses whose /64 it shares: the others may be anyone's, over a
// link from elsewhere, and hold as many connections as any caller.
TEST_F(EchoTest, IPv6CallersBesideThisMachineHoldAsManyConnectionsAsAnyOther) {
    const struct {
        const char* from;
        int held;
        const char* caller;
    } cases[] = {
        {"::2", server::connectionsPerAddress, "::/64"},
        {"::1.2.3.4", server::connectionsPerAddress, "::/64"},
        {"::1", server::connectionsPerAddress + 4, ""},
    };
    bool networkMade = false;
    // In a thread of its own, so that the rest of the tests keep the machine's network.
    std::thread([&] {
        networkMade = ownNetworkWith({"::2", "::1.2.3.4"});
        if (!networkMade) return;
        for (const auto& source : cases) {
            server::Front ipv6("::1", 0, nullptr, {}, heard);
            ipv6.start(
                [](const server::Request&, const std::string& address) {
                    server::Answer answer(boost::beast::http::status::ok, 11);
                    answer.body() = address;
                    return answer;
                },
                1);
            sockaddr_in6 from{}, to{};
            from.sin6_family = to.sin6_family = AF_INET6;
            ::inet_pton(AF_INET6, source.from, &from.sin6_addr);
            ::inet_pton(AF_INET6, "::1", &to.sin6_addr);
            to.sin6_port = htons(static_cast<std::uint16_t>(ipv6.port()));
            std::vector<int> sockets(server::connectionsPerAddress + 4);
            for (int& socket : sockets) {
                socket = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
                EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from), 0)
                    << source.from;
                EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
            }
            // Those beyond the address's share are closed as they come; the others are answered, and stay
            // open until all are counted.
            int held = 0;
            const std::string_view request = "GET / HTTP/1.1\r\n\r\n";
            for (const int socket : sockets) ::send(socket, request.data(), request.size(), MSG_NOSIGNAL);
            for (const int socket : sockets) {
                std::string answer;
                std::array<char, 1024> chunk{};
                // Until the whole answer is in: its head, and a body as long as the one address.
                const auto whole = [&] {
                    const std::size_t head = answer.find("\r\n\r\n");
                    return head != std::string::npos &&
                           answer.size() >= head + 4 + std::strlen(source.caller);
                };
                for (pollfd watched{socket, POLLIN, 0}; !whole() && ::poll(&watched, 1, 2000) > 0;) {
                    const ssize_t count = ::recv(socket, chunk.data(), chunk.size(), 0);
                    if (count <= 0) break;
                    answer.append(chunk.data(), static_cast<std::size_t>(count));
                }
                if (answer.starts_with("HTTP/1.1 200")) {
                    ++held;
                    EXPECT_THAT(answer, testing::EndsWith(std::string("\r\n\r\n") + source.caller));
                }
            }
            for (const int socket : sockets) ::close(socket);
            EXPECT_EQ(held, source.held) << source.from;
        }
    }).join();
    if (!networkMade) GTEST_SKIP() << "No network of its own could be made";
}

// Unlike a caller who never sends its request, one who sends nothing more after its answers is no trickler.
TEST_F(EchoTest, AConnectionLeftIdleAfterItsAnswersIsClosedInOrder) {
    begin({.deadlines = shortDeadlines});
    const int socket = call(post(4) + "idle");
    std::array<char, 256> answer{};
    pollfd watched{socket, POLLIN, 0};
    ASSERT_EQ(::poll(&watched, 1, 2000), 1);
    EXPECT_GT(::recv(socket, answer.data(), answer.size(), 0), 0);
    const Ending ending = readToEnd(socket);
    EXPECT_EQ(ending.bytes, "");
    EXPECT_TRUE(ending.orderly);
    EXPECT_EQ(heard.countOf("Cut a connection"), 0);
}

// One line for a crowd: the operator hears of it, and the log does not fill.
TEST_F(EchoTest, TheOperatorHearsOfRefusalsAndCutsAFewLinesAtATime) {
    begin({.deadlines = shortDeadlines});
    std::vector<int> crowd(3 * server::connectionsPerAddress);
    std::ranges::generate(crowd, [&] { return call("", 5); });
    std::this_thread::sleep_for(shortDeadlines.head + milliseconds(200));
    for (const int socket : crowd) ::close(socket);
    EXPECT_EQ(heard.countOf("Refused a connection: its address holds as many as it may"), 1);
    EXPECT_EQ(heard.countOf("Cut a connection at the deadline of its head"), 1);
}

// A head that announces a large body where none may come, or from a caller who may not store a file, is
// refused before the body and before any 100 Continue, and holds nothing: a player's upload meanwhile is
// stored.
TEST_F(FrontTest, OnlyASignedInPlayersStoredFileMayAnnounceALargeBody) {
    const auto service = start();
    std::vector<std::pair<int, const char*>> announced;
    for (int caller = 0; caller < 52; ++caller) {
        const bool storing = caller % 13 == 0;
        const std::string head = fmt::format(
            "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}: {}\r\n{}: {}\r\nContent-Length: {}\r\n{}\r\n",
            storing ? "/api/files/store" : "/api/nowhere", wire::clientIdHeader, settings::clientId,
            wire::clientTokenHeader, settings::clientToken, server::largestFile,
            caller % 2 == 0 ? "Expect: 100-continue\r\n" : "");
        announced.emplace_back(call(head, 10 + caller % 4), storing ? "HTTP/1.1 401" : "HTTP/1.1 413");
    }
    for (const auto& [socket, status] : announced) EXPECT_EQ(statusOf(socket), status);
    CallerFrom player(service->address(), 20);
    player.becomeGuest();
    EXPECT_EQ(player.store(std::string(100 * 1024, 'p')).status, 200);
    for (const auto& [socket, status] : announced) ::close(socket);
}

// Answered whole, a stored file would be held whole by each caller who asks for it and never takes it; it
// goes out a piece at a time instead, each read once the last has gone.
TEST_F(FrontTest, AStoredFileLeftUntakenHoldsOnlyAPieceOfIt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "The sanitizer's allocator is not the one measured";
#endif
    server::keepTheAllocatorLean();
    const auto service = start();
    CallerFrom player(service->address(), 30);
    player.becomeGuest();
    const CallerFrom::Answer stored = player.store(std::string(server::largestFile, 's'));
    ASSERT_EQ(stored.status, 200) << stored.body;
    const std::string get =
        fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}: {}\r\n{}: {}\r\n{}: {}\r\n\r\n",
                    stored.json().at("url").get<std::string>(), wire::clientIdHeader, settings::clientId,
                    wire::clientTokenHeader, settings::clientToken, wire::sessionHeader, player.session);
    // What the blocks as large as a piece or a file come to, which the system gives.
    const auto large = [] { return static_cast<double>(::mallinfo2().hblkhd); };
    std::this_thread::sleep_for(milliseconds(200));
    const double before = large();
    std::vector<int> readers(16);
    std::ranges::generate(readers, [&] { return untaking(get); });
    for (const int socket : readers) EXPECT_EQ(statusOf(socket), "HTTP/1.1 200");
    std::this_thread::sleep_for(milliseconds(300));
    EXPECT_LT(large() - before, 4 * server::largestFile) << "Each holds a whole file";
    for (const int socket : readers) ::close(socket);
}

// Every kind of refusal leaves a line with its time and its caller's address, a crowd of them a line now and
// then.
TEST_F(FrontTest, EveryKindOfRefusalIsLoggedWithItsTimeAndCaller) {
    const auto service = start();
    const CallerFrom guesser(service->address(), 40);
    for (int guess = 0; guess < 12; ++guess)
        guesser.post("/api/accounts/sign-in", {{"name", "无人"}, {"password", "a guess"}});
    guesser.post("/api/nowhere", {});
    EXPECT_EQ(log.countOf("Refused a request: 401 Wrong name or password"), 1);
    EXPECT_EQ(log.countOf("Refused a request: 429 Too many tries; wait a while"), 1);
    EXPECT_EQ(log.countOf("Refused a request: 404 No such path"), 1);
    const std::regex line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ 127\.0\.0\.40 Refused a request: \d{3} .+)");
    for (const std::string& written : log.lines) EXPECT_TRUE(std::regex_match(written, line)) << written;
}

// A caller whose TLS cannot be set up, as when the library has no memory left for it, goes alone: accepting
// goes on, and what was counted for it is given back.
TEST_F(EchoTest, ACallerWhoseTlsCannotBeSetUpLeavesTheOthersServed) {
    const auto tls = certified();
    begin({}, 2, tls.get());
    for (int caller = 0; caller < 6; ++caller) {
        if (caller == 2) failServerTls(1);
        const std::optional<std::string> answer =
            tlsAnswer("GET /address HTTP/1.1\r\nConnection: close\r\n\r\n");
        if (caller == 2)
            EXPECT_FALSE(answer.has_value());
        else
            EXPECT_THAT(answer.value_or(""), StartsWith("HTTP/1.1 200")) << caller;
    }
    EXPECT_EQ(heard.countOf("its TLS could not be set up"), 1);
    EXPECT_TRUE(eventually([&] {
        return front->connections() == 0 && front->heldByConnections() == 0 && front->heldBytes() == 0;
    })) << front->connections()
        << " " << front->heldByConnections() << " " << front->heldBytes();
}

// An idle connection is counted at what it holds, a TLS one too until its caller's first bytes come, and
// apart from the requests' budget: a crowd of them leaves requests their room. Beyond what half of the
// memory given holds, at 8 KB each (512 of them here), the next one is refused.
TEST_F(EchoTest, IdleConnectionsCostWhatTheyHoldAndNoMoreThanTheirShare) {
    const auto tls = certified();
    for (const bool withTls : {false, true}) {
        begin({.heldBytes = 8 * 1024 * 1024}, 2, withTls ? tls.get() : nullptr);
        std::vector<int> idle;
        for (int caller = 0; caller < 300; ++caller) idle.push_back(call("", 20 + caller / 15));
        ASSERT_TRUE(eventually([&] { return front->connections() == 300; })) << withTls;
        const std::string body(100 * 1024, 'b'), request = post(body.size(), "Connection: close\r\n") + body;
        EXPECT_THAT(withTls ? tlsExchange(request) : readToEnd(call(request, 9)).bytes,
                    StartsWith("HTTP/1.1 200"))
            << withTls;
        for (int caller = 300; caller < 600; ++caller) idle.push_back(call("", 20 + caller / 15));
        std::this_thread::sleep_for(milliseconds(200));
        EXPECT_GE(front->connections(), 500u) << withTls;
        EXPECT_LE(front->connections(), 512u) << withTls;
        // Those past the budget are refused, or cut the idle ones that have waited longest, should the
        // machine have been slow enough for them to have waited a second.
        EXPECT_GE(heard.countOf("Refused a connection: the connections hold as much memory as they may") +
                      heard.countOf("to make room for another"),
                  1);
        for (const int socket : idle) ::close(socket);
        EXPECT_TRUE(eventually([&] { return front->connections() == 0; })) << withTls;
    }
}

// A caller's text in a refusal is no kind of its own: a flood of names that no class has is one line, and
// what it sent is cut and escaped there, so that no name can forge a line of its own or colour the terminal.
TEST_F(FrontTest, ACallersTextIsCutAndEscapedAndCountedUnderItsRefusalsKind) {
    const auto service = start();
    CallerFrom player(service->address(), 41);
    player.becomeGuest();
    for (int name = 0; name < 40; ++name) {
        const std::string forged = fmt::format("X{}\n2026-12-30T00:00:00Z 10.0.0.1 Forged\r\x1b[31m{}", name,
                                               std::string(20'000, 'n'));
        EXPECT_EQ(player.post("/api/rows/find", {{"class", forged}, {"limit", 1}}).status, 404);
    }
    EXPECT_EQ(log.countOf("Refused a request: 404 Unknown class: X0\\n2026"), 1);
    EXPECT_EQ(log.countOf("Unknown class"), 1);
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
        EXPECT_LT(line.size(), 1024u);
    }
}

// Every thread's lines reach standard error whole, however long, and none runs into another.
TEST(ConsoleLogTest, LongLinesFromManyThreadsStayWhole) {
    const TemporaryFolder folder;
    const std::string written = folder.path() + "/log";
    const int file = ::open(written.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0600);
    const int standardError = ::dup(STDERR_FILENO);
    ::dup2(file, STDERR_FILENO);
    {
        ConsoleLog log;
        std::vector<std::jthread> writers;
        for (char letter = 'a'; letter < 'i'; ++letter)
            writers.emplace_back([&log, letter] {
                const std::string line(20'000, letter);
                for (int time = 0; time < 50; ++time) log.write(line);
            });
    }
    ::dup2(standardError, STDERR_FILENO);
    ::close(standardError);
    ::close(file);
    std::ifstream read(written);
    int lines = 0;
    for (std::string line; std::getline(read, line); ++lines)
        EXPECT_EQ(line, std::string(20'000, line.empty() ? '?' : line[0])) << lines;
    EXPECT_EQ(lines, 8 * 50);
}

// A handshake that TLS refuses is the operator's news, as any refusal is, a line now and then.
TEST_F(EchoTest, RefusedHandshakesAreLoggedAFewLinesAtATime) {
    const auto tls = certified();
    begin({}, 2, tls.get());
    for (int caller = 0; caller < 20; ++caller) readToEnd(call("GET / HTTP/1.1\r\nHost: a\r\n\r\n", 30));
    EXPECT_EQ(heard.countOf("127.0.0.30 Refused a TLS handshake: "), 1);
    // One who only leaves is no news.
    for (int caller = 0; caller < 5; ++caller) ::close(call("", 31));
    std::this_thread::sleep_for(milliseconds(200));
    EXPECT_EQ(heard.countOf("127.0.0.31"), 0);
}

// Behind a trusted proxy every line names the caller that the proxy names, the lines written before an
// operation as well as the front's; on this machine, without one, the lines say so rather than give an
// address that counts for nobody.
TEST_F(FrontTest, EveryLineNamesTheCallerBehindATrustedProxy) {
    const std::string base = folder.path() + "/";
    const server::Service service({.databasePath = base + "db",
                                   .deadlines = {.head = milliseconds(300), .request = milliseconds(300)},
                                   .trustedProxies = {"127.0.0.1"}},
                                  log);
    port = std::stoi(service.address().substr(service.address().rfind(':') + 1));
    const std::string storing = fmt::format(
        "POST /api/files/store HTTP/1.1\r\nHost: 127.0.0.1\r\n{}: {}\r\n{}: {}\r\nContent-Length: {}\r\n",
        wire::clientIdHeader, settings::clientId, wire::clientTokenHeader, settings::clientToken,
        server::largestFile);
    EXPECT_EQ(statusOf(call(storing + "X-Forwarded-For: 203.0.113.9\r\n\r\n")), "HTTP/1.1 401");
    EXPECT_EQ(log.countOf("203.0.113.9 Refused a request: 401 Not signed in"), 1);
    readToEnd(call(headOfAnnouncement + "X-Forwarded-For: 203.0.113.10\r\nContent-Length: 22\r\n\r\n"));
    EXPECT_EQ(log.countOf("203.0.113.10 Cut a connection at the deadline of its request"), 1);
    // Without a name, the request is the proxy's own, on this machine.
    readToEnd(call("GET /nowhere HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    EXPECT_EQ(log.countOf("this machine Cut a connection at the deadline of its head"), 0);
    EXPECT_EQ(statusOf(call(std::string(20 * 1024, 'h'))), "HTTP/1.1 431");
    EXPECT_EQ(log.countOf("this machine Refused a request: 431"), 1);
    for (const std::string& line : log.lines) EXPECT_THAT(line, testing::Not(HasSubstr("127.0.0.1"))) << line;
}

/// Shakes hands over TLS on a connected socket, renews the keys so many times, asks for the caller's address
/// and reads until the service closes; then closes the socket. None when the handshake fails.
std::optional<std::string> askOverTls(int socket, int renewals) {
    const timeval patience{3, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()),
                                                               SSL_CTX_free);
    SSL_CTX_set_min_proto_version(context.get(), TLS1_3_VERSION);
    const std::unique_ptr<SSL, void (*)(SSL*)> client(SSL_new(context.get()), SSL_free);
    SSL_set_fd(client.get(), socket);
    if (SSL_connect(client.get()) != 1) {
        ::close(socket);
        return std::nullopt;
    }
    for (int renewal = 0; renewal < renewals; ++renewal) {
        SSL_key_update(client.get(), SSL_KEY_UPDATE_REQUESTED);
        SSL_do_handshake(client.get());
    }
    const std::string request = "GET /address HTTP/1.1\r\nConnection: close\r\n\r\n";
    std::size_t count = 0;
    std::string answer;
    std::array<char, 4096> chunk{};
    if (SSL_write_ex(client.get(), request.data(), request.size(), &count) == 1)
        while (SSL_read_ex(client.get(), chunk.data(), chunk.size(), &count) == 1)
            answer.append(chunk.data(), count);
    ::close(socket);
    return answer;
}

// A caller who renews its TLS keys in a loop is cut after a few renewals, where one who renews them now
// and then is answered.
TEST_F(EchoTest, ACallerWhoRenewsItsKeysInALoopIsCut) {
    // Renewals written after the cut break the pipe.
    std::signal(SIGPIPE, SIG_IGN);
    const auto tls = certified();
    begin({}, 2, tls.get());
    for (const int renewals : {2, 100}) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in to = serviceAddress();
        ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
        const std::optional<std::string> answer = askOverTls(socket, renewals);
        ASSERT_TRUE(answer) << "No handshake";
        if (renewals == 2)
            EXPECT_THAT(*answer, StartsWith("HTTP/1.1 200"));
        else
            EXPECT_EQ(*answer, "") << "Answered after " << renewals << " renewals";
    }
    EXPECT_EQ(heard.countOf("this machine Cut a connection: it renewed its keys too often"), 1);
}

// Cut for renewing its keys in a loop, a caller would reconnect at once and shake hands anew: its address
// may open no connection for a while, where every other address is served as before.
TEST_F(EchoTest, AnAddressCutForRenewingItsKeysInALoopIsBarredForAWhile) {
    std::signal(SIGPIPE, SIG_IGN);
    const auto tls = certified();
    begin({}, 2, tls.get());
    // What comes back over TLS from 127.0.0.`lastByte` after `renewals` renewals.
    const auto exchange = [&](int lastByte, int renewals) {
        return askOverTls(call("", lastByte), renewals);
    };
    ASSERT_THAT(exchange(7, 2).value_or(""), StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(exchange(7, 100), "");
    ASSERT_TRUE(
        eventually([&] { return heard.countOf("Cut a connection: it renewed its keys too often") == 1; }));
    // Its next connection, even one that would renew no key, is closed before it shakes hands.
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(exchange(7, 0), std::nullopt);
    EXPECT_EQ(heard.countOf("127.0.0.7 Refused a connection: its address was cut for abuse a moment ago"), 1);
    EXPECT_THAT(exchange(8, 2).value_or(""), StartsWith("HTTP/1.1 200"));
}

// A database that cannot have its memory tells the caller to come back, as a full budget does: the request
// may well go through in a moment, and nothing has failed for good.
TEST_F(FrontTest, ADatabaseShortOfMemoryIsBusyRatherThanFailed) {
    const auto service = start();
    const CallerFrom player(service->address(), 42);
    const auto find = [&] { return player.post("/api/announcement", {{"template", "marquee"}}); };
    ASSERT_EQ(find().status, 200);
    const sqlite3_int64 before = sqlite3_hard_heap_limit64(sqlite3_memory_used() + 1024);
    const CallerFrom::Answer starved = find();
    sqlite3_hard_heap_limit64(before);
    EXPECT_EQ(starved.status, 503) << starved.body;
    EXPECT_EQ(starved.retryAfter, std::to_string(server::fullBudgetRetryAfterSeconds));
    EXPECT_EQ(find().status, 200);
    EXPECT_EQ(log.countOf("Refused a request: 503 The service is short of memory"), 1);
}

/// Long enough for those who came first to have waited past what a player's step takes.
const milliseconds pastAPlayersStep(1200);

// Connections that hold the whole budget and send nothing, idle or in the middle of a ClientHello, are cut
// for a player, the ones that waited longest first, rather than the player refused.
TEST_F(EchoTest, AFullBudgetOfConnectionsCutsThoseWhoWaitedLongestForAPlayer) {
    const auto tls = certified();
    // A ClientHello's record header, and nothing of the hello: the handshake begins, and waits.
    const std::string stalledHello("\x16\x03\x01\x02\x00", 5);
    for (const bool withTls : {false, true}) {
        heard.lines.clear();
        // Half of 8 MB: 512 idle connections, or some 40 handshakes.
        begin({.heldBytes = 8 * 1024 * 1024}, 2, withTls ? tls.get() : nullptr);
        std::vector<int> crowd;
        for (int caller = 0; caller < (withTls ? 64 : 600); ++caller)
            crowd.push_back(call(withTls ? stalledHello : "", 50 + caller / 16));
        std::this_thread::sleep_for(pastAPlayersStep);
        const std::string request = "GET /address HTTP/1.1\r\nConnection: close\r\n\r\n";
        for (int player = 0; player < 3; ++player) {
            const Clock::time_point asked = Clock::now();
            EXPECT_THAT(withTls ? tlsExchange(request) : readToEnd(call(request, 9)).bytes,
                        StartsWith("HTTP/1.1 200"))
                << withTls;
            EXPECT_LT(since(asked), milliseconds(1000)) << withTls;
        }
        EXPECT_GE(heard.countOf("Cut a connection that waited longest, to make room for another"), 1);
        EXPECT_LE(front->heldByConnections(), 4u * 1024 * 1024 + server::heldForAHandshake) << withTls;
        for (const int socket : crowd) ::close(socket);
        EXPECT_TRUE(eventually([&] { return front->connections() == 0; })) << withTls;
    }
}

// Heads that announce bodies and never send them hold the requests' budget until they are cut for a
// player's request, the ones that waited longest first; and so do large bodies that stall, from a few
// addresses that each hold their share: a player's upload from another address is stored.
TEST_F(EchoTest, StalledBodiesThatHoldTheBudgetAreCutForAPlayersRequest) {
    const struct {
        std::size_t budget, body;
        int stalled, perAddress;
    } crowds[] = {
        {4 * 1024 * 1024, 30 * 1024, 150, 16},         // Small bodies: the whole budget.
        {32 * 1024 * 1024, server::largestFile, 6, 1}, // Large ones: the large bodies' share.
    };
    for (const auto& crowd : crowds) {
        heard.lines.clear();
        begin({.heldBytes = crowd.budget});
        std::vector<int> stalled;
        for (int caller = 0; caller < crowd.stalled; ++caller)
            stalled.push_back(call(post(crowd.body) + "x", 60 + caller / crowd.perAddress));
        ASSERT_TRUE(eventually([&] { return front->heldBytes() + crowd.body > crowd.budget / 4 * 3; }))
            << front->heldBytes();
        std::this_thread::sleep_for(pastAPlayersStep);
        for (const std::size_t size : {std::size_t{100}, std::size_t{100 * 1024}}) {
            const std::string body(size, 'p');
            const Clock::time_point asked = Clock::now();
            EXPECT_THAT(readToEnd(call(post(size, "Connection: close\r\n") + body, 9)).bytes,
                        StartsWith("HTTP/1.1 200"))
                << crowd.body << " " << size;
            EXPECT_LT(since(asked), milliseconds(1000));
        }
        EXPECT_GE(heard.countOf("Cut a connection that waited longest, to make room for another"), 1);
        for (const int socket : stalled) ::close(socket);
        EXPECT_TRUE(eventually([&] { return front->heldBytes() == 0; })) << front->heldBytes();
    }
}

// A head is counted at what its fields hold, each a block of its own, and one of more fields than any
// client sends is refused.
TEST_F(EchoTest, AHeadCountsWhatItsFieldsHold) {
    begin({});
    std::string fields;
    for (int field = 0; field < 90; ++field) fields += fmt::format("F{}: v\r\n", field);
    const int stalled = call(post(100, fields), 70);
    ASSERT_TRUE(eventually([&] { return front->heldBytes() == 100; }));
    EXPECT_GE(front->heldByConnections(), server::heldPerConnection + 90 * server::heldPerField);
    std::string many;
    for (int field = 0; field < 3000; ++field) many += "a:b\r\n";
    const std::string refused = readToEnd(call(post(0, many), 71)).bytes;
    EXPECT_THAT(refused, StartsWith("HTTP/1.1 431"));
    EXPECT_THAT(refused, HasSubstr("too many fields"));
    ::close(stalled);
    EXPECT_TRUE(eventually([&] { return front->heldByConnections() == 0; })) << front->heldByConnections();
}

// While the one worker is held, anonymous callers from several addresses wait; a signed-in player goes
// ahead of them, once for each session, and not from an address that holds many connections.
TEST_F(FrontTest, ASignedInPlayerGoesAheadOfAnonymousCallersButNotACrowdSharingItsSession) {
    HeardLog log;
    server::Front front("127.0.0.1", 0, nullptr, {}, log);
    std::mutex ordering;
    std::vector<std::string> order;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> started = 0;
    front.start(
        [&](const server::Request& request, const std::string&) {
            ++started;
            if (request.target() == "/hold") released.wait();
            {
                const std::scoped_lock lock(ordering);
                order.emplace_back(request.target());
            }
            return server::Answer(boost::beast::http::status::ok, 11);
        },
        1, {},
        [](const server::Request& request) {
            const std::string session(request["Session"]);
            if (session.empty()) return server::Front::Rank{};
            return server::Front::Rank{server::FairQueue::Standing::signedIn, session};
        });
    port = front.port();
    const auto ask = [&](const std::string& path, int lastByte, const std::string& session = "") {
        return call(fmt::format("GET {} HTTP/1.1\r\nConnection: close\r\n{}\r\n", path,
                                session.empty() ? "" : "Session: " + session + "\r\n"),
                    lastByte);
    };
    std::vector<int> waiting{ask("/hold", 2)};
    ASSERT_TRUE(eventually([&] { return started == 1; }));
    // An address that keeps connections open beside its request.
    const std::vector<int> kept{call("", 12), call("", 12)};
    const std::vector<std::tuple<std::string, int, std::string>> callers{
        {"/anonymous3", 3, ""},    {"/anonymous4", 4, ""},    {"/many", 12, "many"},
        {"/crowd10", 10, "crowd"}, {"/crowd11", 11, "crowd"}, {"/player", 9, "player"}};
    for (const auto& [path, lastByte, session] : callers) {
        waiting.push_back(ask(path, lastByte, session));
        std::this_thread::sleep_for(milliseconds(50));
    }
    release.set_value();
    for (const int socket : waiting) EXPECT_THAT(readToEnd(socket).bytes, StartsWith("HTTP/1.1 200"));
    for (const int socket : kept) ::close(socket);
    EXPECT_THAT(order, testing::ElementsAre("/hold", "/crowd10", "/player", "/anonymous3", "/anonymous4",
                                            "/many", "/crowd11"));
}

} // namespace
} // namespace morvane
