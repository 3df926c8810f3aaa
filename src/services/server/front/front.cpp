#include "services/server/front/front.h"

#include "platform/text.h"
#include "services/server/front/fair_queue.h"
#include "services/server/front/holders.h"
#include "services/server/policy/notices.h"

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <malloc.h>
#include <openssl/ssl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace morvane::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using boost::system::error_code;

constexpr std::string_view busy = "The service is busy; try again soon";

/// Bytes counted against a budget, given back when this goes, on whatever path.
class Hold {
public:
    Hold() = default;
    Hold(std::atomic<std::size_t>& counter, std::size_t bytes) : counter_(&counter), bytes_(bytes) {}
    Hold(Hold&& other) noexcept
        : counter_(std::exchange(other.counter_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}
    Hold& operator=(Hold&& other) noexcept {
        if (this != &other) {
            giveBack();
            counter_ = std::exchange(other.counter_, nullptr);
            bytes_ = std::exchange(other.bytes_, 0);
        }
        return *this;
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { giveBack(); }

    void giveBack() {
        if (counter_) *counter_ -= bytes_;
        counter_ = nullptr;
        bytes_ = 0;
    }

private:
    std::atomic<std::size_t>* counter_ = nullptr;
    std::size_t bytes_ = 0;
};

/// Takes `bytes` out of `counter`, unless that would take it past `budget`.
std::optional<Hold> take(std::atomic<std::size_t>& counter, std::size_t budget, std::size_t bytes) {
    std::size_t now = counter.load();
    do {
        if (now >= budget || budget - now < bytes) return std::nullopt;
    } while (!counter.compare_exchange_weak(now, now + bytes));
    return Hold(counter, bytes);
}

/// Counted whatever the budget says, as an answer that is ready already is.
Hold count(std::atomic<std::size_t>& counter, std::size_t bytes) {
    counter += bytes;
    return {counter, bytes};
}

/// Handshakes take most of the front's time under a crowd, so that they are spread over every core.
int ioThreads(const FrontOptions& options) {
    if (options.threads > 0) return options.threads;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

/// The process's limit on open descriptors; none when it has none, or it cannot be told.
std::optional<std::size_t> descriptorLimit() {
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return static_cast<std::size_t>(descriptors.rlim_cur);
}

tcp::acceptor listenAt(asio::io_context& io, const std::string& host, int port) {
    error_code error;
    tcp::resolver resolver(io);
    const auto found = resolver.resolve(host, std::to_string(port),
                                        tcp::resolver::passive | tcp::resolver::numeric_service, error);
    tcp::acceptor acceptor(asio::make_strand(io));
    if (!error)
        for (const auto& candidate : found) {
            // SO_REUSEADDR lets a restart have the port that the last run left; another service on the same
            // port is still an error.
            error_code failed;
            acceptor.open(candidate.endpoint().protocol(), failed);
            if (!failed) acceptor.set_option(tcp::acceptor::reuse_address(true), failed);
            if (!failed) acceptor.bind(candidate.endpoint(), failed);
            if (!failed) acceptor.listen(asio::socket_base::max_listen_connections, failed);
            if (!failed) return acceptor;
            acceptor.close(failed);
        }
    throw std::runtime_error(formatted("Cannot listen on {0}:{1}", host, port));
}

/// Whether a head failed because the caller left or the connection broke, rather than for what it said.
bool callerHasGone(const error_code& error) {
    return error == http::error::end_of_stream || error == http::error::partial_message ||
           error.category() != make_error_code(http::error::end_of_stream).category();
}

} // namespace

std::size_t connectionsAllowed(std::optional<std::size_t> descriptorLimit) {
    if (!descriptorLimit) return connectionsWithoutADescriptorLimit;
    return *descriptorLimit - std::min(otherDescriptors, *descriptorLimit / 4);
}

void keepTheAllocatorLean() {
    // Setting the threshold at all also keeps it from rising as blocks are freed.
    constexpr int largeBlock = 128 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, largeBlock);
    ::mallopt(M_ARENA_MAX, mallocArenas);
}

struct Front::Shared {
    Shared(const FrontOptions& options, asio::ssl::context* tls, Log& log)
        : options(options), tls(tls), notices(log), mostConnections(connectionsAllowed(descriptorLimit())) {}

    /// Large bodies may have only part of the budget, so that however many come, a player's small request
    /// still finds room.
    std::size_t budgetFor(std::size_t bytes) const {
        return bytes > smallBody ? options.heldBytes / 4 * 3 : options.heldBytes;
    }
    std::size_t connectionsBudget() const { return options.heldBytes / 2; }

    /// Whether `address` is barred now; a bar that has ended is forgotten. Under `counting`.
    bool barred(const std::string& address) {
        const auto found = barredUntil.find(address);
        if (found == barredUntil.end()) return false;
        if (found->second > Clock::now()) return true;
        barredUntil.erase(found);
        return false;
    }
    /// Bars `address` from opening connections for a while. Under `counting`.
    void bar(const std::string& address) {
        const Clock::time_point now = Clock::now();
        if (barredUntil.size() >= rememberedBars)
            std::erase_if(barredUntil, [now](const auto& entry) { return entry.second <= now; });
        if (barredUntil.size() >= rememberedBars)
            barredUntil.erase(
                std::ranges::min_element(barredUntil, {}, &decltype(barredUntil)::value_type::second));
        barredUntil[address] = now + barredAfterAbuse;
    }

    // Declared first so that it goes last: the connections that it still holds count themselves out of what
    // follows.
    std::unique_ptr<asio::io_context> io;
    int port = 0;
    FrontOptions options;
    asio::ssl::context* tls;
    Notices notices;
    std::optional<tcp::acceptor> acceptor;
    std::optional<asio::steady_timer> acceptingPaused, trimming;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> running;
    std::vector<std::thread> threads;
    std::unique_ptr<FairQueue> workers;
    Answerer answerer;
    HeadCheck checkHead;
    Standing standing;
    std::atomic<bool> stopping = false;

    std::atomic<std::size_t> held = 0, heldByConnections = 0;
    std::mutex counting;
    std::size_t connections = 0, mostConnections;
    std::unordered_map<std::string, int> connectionsOf;
    std::unordered_map<std::string, std::size_t> largeBodiesOf; ///< Bytes, by address.
    /// The sessions of signed-in players whose job waits or runs ahead of the others'.
    std::unordered_set<std::string> sessionsAhead;
    /// Until when each address that was cut for abuse may open no connection.
    std::unordered_map<std::string, Clock::time_point> barredUntil;
    std::atomic<std::size_t> closedSinceTrimmed = 0;
    Holders holders;
};

namespace {

/// A connection counted in, for its address and in all, from its accept until it goes, on whatever path.
class Admission {
public:
    Admission(Front::Shared& shared, std::string address, bool counted, Hold held)
        : shared_(&shared), address_(std::move(address)), counted_(counted), held_(std::move(held)) {}
    Admission(Admission&& other) noexcept
        : shared_(std::exchange(other.shared_, nullptr)), address_(std::move(other.address_)),
          counted_(other.counted_), held_(std::move(other.held_)) {}
    Admission(const Admission&) = delete;
    Admission& operator=(const Admission&) = delete;
    Admission& operator=(Admission&&) = delete;
    ~Admission() {
        if (!shared_) return;
        ++shared_->closedSinceTrimmed;
        const std::scoped_lock lock(shared_->counting);
        --shared_->connections;
        if (const auto found = shared_->connectionsOf.find(address_);
            counted_ && found != shared_->connectionsOf.end() && --found->second <= 0)
            shared_->connectionsOf.erase(found);
    }

    const std::string& address() const { return address_; }
    bool counted() const { return counted_; }

private:
    Front::Shared* shared_;
    std::string address_;
    bool counted_;
    Hold held_;
};

/// A signed-in session's place ahead of the others, while its job waits or runs.
class Ahead {
public:
    /// The place, or none when the session has one already or its address holds more connections than a
    /// player's game does.
    static std::shared_ptr<Ahead> take(Front::Shared& shared, const std::string& session,
                                       const std::string& address, bool counted) {
        if (session.empty()) return nullptr;
        const std::scoped_lock lock(shared.counting);
        if (counted) {
            const auto found = shared.connectionsOf.find(address);
            if (found != shared.connectionsOf.end() && found->second > connectionsOfAPlayer) return nullptr;
        }
        if (!shared.sessionsAhead.insert(session).second) return nullptr;
        return std::make_shared<Ahead>(shared, session);
    }

    Ahead(Front::Shared& shared, std::string session) : shared_(shared), session_(std::move(session)) {}
    Ahead(const Ahead&) = delete;
    Ahead& operator=(const Ahead&) = delete;
    ~Ahead() {
        const std::scoped_lock lock(shared_.counting);
        shared_.sessionsAhead.erase(session_);
    }

private:
    Front::Shared& shared_;
    std::string session_;
};

/// An answer made on a worker, with what it holds of the budget.
struct Made {
    Reply reply;
    Hold held;
    std::string piece; ///< The first of its pieces, if it comes in pieces.
};

/// One caller's connection, from its accept to its close, plain or with TLS. All that it does runs on its own
/// strand, one thing at a time; only the operation runs elsewhere, on a worker. A TLS stream, which holds
/// far more than a socket, is made only once the caller's first bytes have come.
class Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(Front::Shared& shared, tcp::socket socket, Admission admission, Caller caller)
        : shared_(shared), executor_(socket.get_executor()), plain_(std::move(socket)),
          admission_(std::move(admission)), caller_(std::move(caller)), deadline_(executor_) {}

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection() {
        letTheBodyGo();
        if (ticket_) shared_.holders.leave(*ticket_);
    }

    void start() {
        waitOnTheCaller(true);
        requestStarted_ = Clock::now();
        fileDeadline(requestStarted_ + shared_.options.deadlines.head, "head");
        if (!shared_.tls) return readHead();
        plain_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](const error_code& error) {
            if (self->closed_) return;
            if (error) return self->close();
            self->shakeHands();
        });
    }

private:
    const std::string& address() const { return admission_.address(); }

    /// Who the operator's log names: behind a trusted proxy, once a head has come, the caller that it names;
    /// this machine as such.
    std::string who() const {
        const std::string& caller = named_ ? *named_ : caller_.address;
        return caller.empty() ? "this machine" : caller;
    }
    tcp::socket& socket() { return tls_ ? tls_->next_layer() : plain_; }

    /// What it holds now, of the connections' bytes and the requests'.
    Holders::Held held() const { return {heldPerConnection + tlsBytes_ + headBytes_, bodyBytes_}; }

    /// Waits on its caller, among the holders whom a full budget may cut; from now, once the caller has
    /// taken a `step`.
    void waitOnTheCaller(bool step) {
        if (!ticket_) {
            ticket_ = shared_.holders.wait(held(), answered_,
                                           [connection = weak_from_this(), executor = executor_] {
                                               asio::post(executor, [connection] {
                                                   if (const auto self = connection.lock()) self->makeRoom();
                                               });
                                           });
        } else if (step) {
            shared_.holders.stepped(*ticket_, held(), answered_);
        } else {
            shared_.holders.holds(*ticket_, held());
        }
    }

    /// Waits on a worker, not on the caller: nothing that cutting it would free.
    void onAWorker() {
        if (ticket_) shared_.holders.leave(*ticket_);
        ticket_.reset();
    }

    /// Cut for a newcomer, having waited longest without a step: a connection kept open between requests is
    /// only closed, as the caller's client expects one to be at some point.
    void makeRoom() {
        if (closed_) return;
        shared_.notices.note("Cut a connection that waited longest, to make room for another", who());
        if (answered_ && stage_ == std::string_view("head") && buffer_.size() == 0) return close();
        cut();
    }

    /// Of the budget `budget` in the counter `counter`, `bytes`, if need be by cutting those who have waited
    /// longest; none when even that would not make room.
    std::optional<Hold> takeOrMakeRoom(std::atomic<std::size_t>& counter, std::size_t budget,
                                       std::size_t bytes, Holders::Budget holders) {
        if (std::optional<Hold> taken = take(counter, budget, bytes)) return taken;
        const std::vector<Holders::Cut> cuts = shared_.holders.makeRoom(holders, bytes);
        if (cuts.empty()) return std::nullopt;
        for (const Holders::Cut& cut : cuts) cut();
        // Counted at once: what those cut hold comes back as soon as they have gone.
        return count(counter, bytes);
    }

    /// Runs `operation` on the stream that the connection speaks over.
    template <typename Operation>
    void onStream(Operation operation) {
        if (tls_)
            operation(*tls_);
        else
            operation(plain_);
    }

    void shakeHands() {
        // Its first bytes are a step: a handshake of a caller who waited longer is not cut for its own room.
        waitOnTheCaller(true);
        std::optional<Hold> handshake =
            takeOrMakeRoom(shared_.heldByConnections, shared_.connectionsBudget(), heldForAHandshake,
                           Holders::Budget::bytesOfConnections);
        if (!handshake) {
            shared_.notices.note("Refused a handshake: the connections hold as much memory as they may",
                                 who());
            return close();
        }
        try {
            tls_.emplace(std::move(plain_), *shared_.tls);
        } catch (const std::exception& error) {
            // As when the library has no memory left for it: this caller goes, the others stay.
            shared_.notices.note("Closed a connection: its TLS could not be set up", who(),
                                 std::string(": ") + error.what());
            return close();
        }
        SSL_set_msg_callback(tls_->native_handle(), &Connection::heardTls);
        SSL_set_msg_callback_arg(tls_->native_handle(), this);
        tlsHeld_ = std::move(*handshake);
        tlsBytes_ = heldForAHandshake;
        waitOnTheCaller(false);
        tls_->async_handshake(asio::ssl::stream_base::server,
                              [self = shared_from_this()](const error_code& error) {
                                  if (self->closed_) return;
                                  if (error) return self->handshakeFailed(error);
                                  // What the handshake took is given back, beyond what the stream keeps.
                                  self->tlsHeld_ = count(self->shared_.heldByConnections, heldForTls);
                                  self->tlsBytes_ = heldForTls;
                                  self->waitOnTheCaller(true);
                                  self->readHead();
                              });
    }

    // Each KeyUpdate takes locks that every connection's TLS shares, so a caller who sends them in a loop
    // would slow every other; past a few, its connection is shut, the read under way ends as if it had left,
    // and whatever came with the renewals is dropped. Runs inside the TLS stream's own work, on the
    // connection's strand.
    static void heardTls(int sent, int, int contentType, const void* bytes, std::size_t length, SSL* tls,
                         void* connection) {
        if (sent != 0 || contentType != SSL3_RT_HANDSHAKE || length == 0 ||
            *static_cast<const unsigned char*>(bytes) != SSL3_MT_KEY_UPDATE)
            return;
        auto& self = *static_cast<Connection*>(connection);
        if (++self.keyUpdates_ != keyUpdatesPerConnection + 1) return;
        self.shared_.notices.note("Cut a connection: it renewed its keys too often", self.who());
        if (self.admission_.counted()) {
            const std::scoped_lock lock(self.shared_.counting);
            self.shared_.bar(self.address());
        }
        // As if the caller had said it was done: the library throws away what else it has read, and the
        // read ends; the system takes no more for it either.
        SSL_set_shutdown(tls, SSL_get_shutdown(tls) | SSL_RECEIVED_SHUTDOWN);
        ::shutdown(SSL_get_fd(tls), SHUT_RDWR);
    }

    // A caller who only left is no news; one whom TLS refused, for what it offered or sent, is.
    void handshakeFailed(const error_code& error) {
        if (error.category() == asio::error::get_ssl_category())
            shared_.notices.note("Refused a TLS handshake", who(), ": " + error.message());
        close();
    }

    void readHead() {
        named_.reset();
        headHeld_.giveBack();
        headBytes_ = 0;
        parser_.emplace();
        parser_->header_limit(largestHead);
        parser_->body_limit(largestFile);
        // The head is read whole before it is parsed, so that one of more fields than any client sends is
        // refused for the count of its lines, before each field becomes a block of its own.
        scanned_ = 0;
        awaitHead();
    }

    void awaitHead() {
        const std::string_view came(static_cast<const char*>(buffer_.data().data()), buffer_.size());
        if (const std::size_t end = came.find("\r\n\r\n", scanned_); end != std::string_view::npos)
            return headCame({}, end + 4);
        if (buffer_.size() >= buffer_.max_size()) return headCame(asio::error::not_found, 0);
        scanned_ = came.size() < 3 ? 0 : came.size() - 3;
        const std::size_t piece = std::min(std::size_t{4096}, buffer_.max_size() - buffer_.size());
        onStream([this, piece](auto& stream) {
            stream.async_read_some(buffer_.prepare(piece),
                                   [self = shared_from_this()](const error_code& error, std::size_t count) {
                                       if (self->closed_) return;
                                       self->buffer_.commit(count);
                                       if (error) return self->headCame(error, 0);
                                       self->awaitHead();
                                   });
        });
    }

    void headCame(error_code error, std::size_t length) {
        if (closed_) return;
        if (error == asio::error::not_found) return refuse(431, "The head is too large");
        if (!error) {
            const auto* bytes = static_cast<const char*>(buffer_.data().data());
            if (std::count(bytes, bytes + length, '\n') > static_cast<std::ptrdiff_t>(mostFields) + 2)
                return refuse(431, "The head has too many fields");
            buffer_.consume(parser_->put(asio::buffer(buffer_.data(), length), error));
        }
        headRead(error);
    }

    /// Whether the caller has renewed its keys past what it may: what came with the renewals is not read.
    bool renewedTooOften() const { return keyUpdates_ > keyUpdatesPerConnection; }

    void headRead(const error_code& error) {
        if (closed_) return;
        if (renewedTooOften()) return cut();
        if (error == http::error::header_limit || error == http::error::buffer_overflow)
            return refuse(431, "The head is too large");
        if (error == http::error::body_limit) return refuse(413, "The body is too large");
        if (error == http::error::bad_transfer_encoding || error == http::error::bad_content_length)
            return refuse(411, "A body needs a Content-Length and no encoding");
        if (error && callerHasGone(error)) return close();
        if (error) return refuse(400, "Bad request");

        // A body that the head does not measure plainly is refused before it is read, so none is waited for.
        const Request& head = parser_->get();
        named_ = caller_.addressOf(head);
        waitOnTheCaller(true);
        if (!holdHead(head)) return refuse(503, busy, fullBudgetRetryAfterSeconds);
        if (parser_->chunked() || head.count(http::field::content_encoding) > 0 ||
            (head.method() != http::verb::get && !parser_->content_length()))
            return refuse(411, "A body needs a Content-Length and no encoding");
        const std::size_t body = parser_->content_length().value_or(0);
        if (body <= largestJson || !shared_.checkHead) return admitBody(body);
        // Whether the path may have so large a body, and the caller may send it, is for the operations to
        // say; the body waits, unread, and its caller with it, for as long as the head's deadline allows.
        placeInLine(head);
        postWork([self = shared_from_this(), head = Request(head), body]() {
            std::optional<Answer> refusal;
            try {
                refusal = self->shared_.checkHead(head, body, self->caller_.addressOf(head));
            } catch (const std::exception&) {
                refusal = refusalAnswer(500, "The service failed");
            }
            asio::post(self->executor_, [self, refusal = std::move(refusal), body]() mutable {
                if (self->closed_) return;
                // The operations have told the operator of their refusal.
                if (!refusal) return self->admitBody(body);
                refusal->keep_alive(false);
                self->write(std::move(*refusal));
            });
        });
    }

    /// A head holds what it came in, and each of its fields apart, until the next one comes; its fields are
    /// many small blocks, which cost far more than their bytes.
    bool holdHead(const Request& head) {
        std::size_t bytes = buffer_.capacity() + head.target().size();
        for (const auto& field : head)
            bytes += field.name_string().size() + field.value().size() + heldPerField;
        std::optional<Hold> held = takeOrMakeRoom(shared_.heldByConnections, shared_.connectionsBudget(),
                                                  bytes, Holders::Budget::bytesOfConnections);
        if (!held) return false;
        headHeld_ = std::move(*held);
        headBytes_ = bytes;
        waitOnTheCaller(false);
        return true;
    }

    // Only once the body is counted, within the budget and within its address's share of it, does the caller
    // hear that it may send it.
    void admitBody(std::size_t body) {
        if (!holdBody(body)) return refuse(503, busy, fullBudgetRetryAfterSeconds);
        fileDeadline(requestStarted_ + shared_.options.deadlines.request, "request");
        if (!beast::iequals(parser_->get()[http::field::expect], "100-continue")) return readBody();
        // The caller waits for this before it sends the body.
        onStream([this](auto& stream) {
            http::async_write(stream, continue_,
                              [self = shared_from_this()](const error_code& failed, std::size_t) {
                                  if (self->closed_) return;
                                  if (failed) return self->close();
                                  self->readBody();
                              });
        });
    }

    bool holdBody(std::size_t body) {
        const bool shared = body > smallBody && admission_.counted();
        if (shared) {
            const std::scoped_lock lock(shared_.counting);
            std::size_t& ofAddress = shared_.largeBodiesOf[address()];
            if (ofAddress + body > std::max(largestFile, shared_.budgetFor(body) / largeBodyShares)) {
                if (ofAddress == 0) shared_.largeBodiesOf.erase(address());
                return false;
            }
            ofAddress += body;
        }
        std::optional<Hold> held =
            takeOrMakeRoom(shared_.held, shared_.budgetFor(body), body, Holders::Budget::bytesOfRequests);
        bodyShare_ = shared ? body : 0;
        if (!held) {
            letTheBodyGo();
            return false;
        }
        heldBody_ = std::move(*held);
        bodyBytes_ = body;
        waitOnTheCaller(false);
        return true;
    }

    void letTheBodyGo() noexcept {
        heldBody_.giveBack();
        bodyBytes_ = 0;
        if (bodyShare_ == 0) return;
        const std::scoped_lock lock(shared_.counting);
        if (const auto found = shared_.largeBodiesOf.find(address()); found != shared_.largeBodiesOf.end()) {
            found->second -= std::min(found->second, bodyShare_);
            if (found->second == 0) shared_.largeBodiesOf.erase(found);
        }
        bodyShare_ = 0;
    }

    void readBody() {
        onStream([this](auto& stream) {
            http::async_read(stream, buffer_, *parser_,
                             [self = shared_from_this()](const error_code& error, std::size_t) {
                                 if (self->closed_) return;
                                 if (error || self->renewedTooOften()) return self->close();
                                 self->handOver();
                             });
        });
    }

    // The operation may take its time: the connection waits for it without a deadline, and reads nothing
    // more meanwhile, so that its answers go out in the order of its requests.
    void handOver() {
        onAWorker();
        fileDeadline(Clock::time_point::max(), "");
        placeInLine(parser_->get());
        postWork([self = shared_from_this(), request = parser_->release()]() mutable {
            // Short of memory, the connection is cut unanswered; if even that cannot be
            // asked for, it closes once the last hold on it goes. Whatever the answer
            // held goes back with it.
            try {
                std::optional<Made> made;
                try {
                    made.emplace(self->make(request));
                } catch (const std::bad_alloc&) {
                    made.reset();
                }
                request = {};
                asio::post(self->executor_, [self, made = std::move(made)]() mutable {
                    self->letTheBodyGo();
                    if (!self->closed_) self->waitOnTheCaller(true);
                    if (!made) return self->cut();
                    self->answer(std::move(*made));
                });
            } catch (const std::bad_alloc&) {
                self->shared_.notices.note("Closed a connection unanswered: no memory is left", self->who());
            }
        });
        parser_.reset();
        if (buffer_.size() == 0) buffer_.shrink_to_fit();
    }

    // The budget is checked where the bytes are taken: an answer counts once it is made, and one that the
    // budget cannot hold is let go for a refusal. While the budget is spent, none is made at all, so that a
    // crowd that asks for large answers and takes nothing does not pile them up.
    Made make(const Request& request) {
        Made made{refusalAnswer(503, busy, fullBudgetRetryAfterSeconds)};
        bool full = shared_.held >= shared_.options.heldBytes;
        if (full) {
            const std::vector<Holders::Cut> cuts =
                shared_.holders.makeRoom(Holders::Budget::bytesOfRequests, smallBody);
            for (const Holders::Cut& cut : cuts) cut();
            full = cuts.empty();
        }
        try {
            if (!full) {
                made.reply = shared_.answerer(request, caller_.addressOf(request));
                const std::size_t bytes = made.reply.pieces ? std::min(answerPiece, made.reply.pieces->length)
                                                            : made.reply.answer.body().size();
                if (std::optional<Hold> held = takeOrMakeRoom(shared_.held, shared_.options.heldBytes, bytes,
                                                              Holders::Budget::bytesOfRequests)) {
                    made.held = std::move(*held);
                    if (made.reply.pieces) made.piece = made.reply.pieces->read(0, bytes);
                } else {
                    made = Made{refusalAnswer(503, busy, fullBudgetRetryAfterSeconds)};
                    full = true;
                }
            }
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            made = Made{refusalAnswer(500, "The service failed")};
        }
        if (full)
            shared_.notices.note("Refused a request: the bytes held for callers are at their budget", who());
        made.reply.answer.keep_alive(request.keep_alive() && !shared_.stopping);
        return made;
    }

    /// A refusal that the front makes itself, before any operation sees the request.
    void refuse(int status, std::string_view reason, int retryAfter = 0) {
        shared_.notices.note(status == 503
                                 ? "Refused a request: the bytes held for callers are at their budget"
                                 : formatted("Refused a request: {0} {1}", status, reason),
                             who());
        Answer answer = refusalAnswer(status, reason, retryAfter);
        answer.keep_alive(false);
        // Nothing more is read: what the head holds goes now, not once the connection has closed.
        parser_.reset();
        buffer_.clear();
        buffer_.shrink_to_fit();
        headHeld_.giveBack();
        headBytes_ = 0;
        write(std::move(answer));
    }

    void answer(Made made) {
        if (!made.reply.pieces) return write(std::move(made.reply.answer), std::move(made.held));
        // The head goes first, then each piece once the one before has gone.
        Answer& head = made.reply.answer;
        pieced_.emplace(head.result(), head.version());
        for (const auto& field : head) pieced_->set(field.name_string(), field.value());
        pieced_->keep_alive(head.keep_alive());
        pieced_->content_length(made.reply.pieces->length);
        pieces_ = std::move(made.reply.pieces);
        piecesSent_ = 0;
        serializer_.emplace(*pieced_);
        error_code ignored;
        socket().set_option(asio::socket_base::send_buffer_size(sendBuffer), ignored);
        startAnswer();
        sendPiece(std::move(made.piece), std::move(made.held));
    }

    void sendPiece(std::string piece, Hold held) {
        piece_ = std::move(piece);
        heldAnswer_ = std::move(held);
        piecesSent_ += piece_.size();
        pieced_->body().data = piece_.empty() ? nullptr : piece_.data();
        pieced_->body().size = piece_.size();
        pieced_->body().more = piecesSent_ < pieces_->length && !piece_.empty();
        onStream([this](auto& stream) {
            http::async_write(stream, *serializer_,
                              [self = shared_from_this()](error_code error, std::size_t) {
                                  if (self->closed_) return;
                                  if (error == http::error::need_buffer) error = {};
                                  if (error || self->serializer_->is_done())
                                      return self->written(error, self->pieced_->keep_alive());
                                  self->heldAnswer_.giveBack();
                                  self->piece_ = {};
                                  self->readPiece();
                              });
        });
    }

    /// The line that the request's work waits in: its caller's, as the operations see it, among those of
    /// its standing.
    void placeInLine(const Request& request) {
        line_ = caller_.addressOf(request);
        rank_ = {};
        try {
            if (shared_.standing) rank_ = shared_.standing(request);
        } catch (const std::exception&) {
            rank_ = {};
        }
    }

    /// Posts `job` in the connection's line. A signed-in player's goes ahead of the others only while its
    /// session has no other job there, and only from an address that holds a player's few connections: a
    /// crowd that shares a session, or keeps many connections, waits with the anonymous.
    void postWork(std::function<void()> job) {
        FairQueue::Standing standing = rank_.standing;
        if (standing == FairQueue::Standing::signedIn) {
            std::shared_ptr<Ahead> ahead =
                Ahead::take(shared_, rank_.session, address(), admission_.counted());
            if (ahead)
                job = [ahead = std::move(ahead), job = std::move(job)] { job(); };
            else
                standing = FairQueue::Standing::other;
        }
        shared_.workers->post(line_, standing, std::move(job));
    }

    void readPiece() {
        postWork([self = shared_from_this()]() {
            try {
                const std::size_t at = self->piecesSent_,
                                  count = std::min(answerPiece, self->pieces_->length - at);
                Hold held = ::morvane::server::count(self->shared_.held, count);
                std::string piece = self->pieces_->read(at, count);
                if (piece.size() != count) throw std::runtime_error("The file changed while it was sent");
                asio::post(self->executor_,
                           [self, piece = std::move(piece), held = std::move(held)]() mutable {
                               if (!self->closed_) self->sendPiece(std::move(piece), std::move(held));
                           });
            } catch (const std::exception&) {
                // The head has gone; only a cut tells the caller that the rest will not come.
                asio::post(self->executor_, [self] { self->cut(); });
            }
        });
    }

    // An answer that is ready is already held, whatever the budget says; it counts against the next
    // caller's.
    void write(Answer answer, std::optional<Hold> held = std::nullopt) {
        heldAnswer_ = held ? std::move(*held) : count(shared_.held, answer.body().size());
        if (closed_) return; // The destructor lets go of it.
        answer_ = std::move(answer);
        answer_.prepare_payload();
        startAnswer();
        onStream([this](auto& stream) {
            http::async_write(stream, answer_,
                              [self = shared_from_this()](const error_code& error, std::size_t) {
                                  self->written(error, self->answer_.keep_alive());
                              });
        });
    }

    void startAnswer() {
        answerDeadline_ = Clock::now() + shared_.options.deadlines.answer;
        fileDeadline(answerDeadline_, "answer");
    }

    void written(const error_code& error, bool keep) {
        if (closed_) return;
        answer_ = {};
        serializer_.reset();
        pieced_.reset();
        pieces_.reset();
        piece_ = {};
        heldAnswer_.giveBack();
        if (error) return cut();
        if (!keep) return finish();
        answered_ = true;
        waitOnTheCaller(true);
        requestStarted_ = Clock::now();
        fileDeadline(requestStarted_ + shared_.options.deadlines.head, "head");
        readHead();
    }

    // Closing a connection whose bytes lie unread resets it, and a reset can overtake the answer on its way,
    // so the caller is given a moment to close first, and whatever else it sends is dropped unread.
    void finish() {
        closing_ = true;
        fileDeadline(Clock::now() + shared_.options.deadlines.close, "");
        if (tls_) {
            tls_->async_shutdown([self = shared_from_this()](const error_code&) {
                if (!self->closed_) self->dropTheRest();
            });
        } else {
            error_code ignored;
            socket().shutdown(tcp::socket::shutdown_send, ignored);
            dropTheRest();
        }
    }

    void dropTheRest() {
        if (!dropped_) dropped_ = std::make_unique<std::array<char, 8192>>();
        socket().async_read_some(asio::buffer(*dropped_),
                                 [self = shared_from_this()](const error_code& error, std::size_t) {
                                     if (self->closed_) return;
                                     if (error) return self->close();
                                     self->dropTheRest();
                                 });
    }

    void fileDeadline(Clock::time_point at, const char* stage) {
        stage_ = stage;
        deadline_.expires_at(at);
        if (at == Clock::time_point::max()) return;
        deadline_.async_wait([self = shared_from_this()](const error_code& error) {
            if (!error && !self->closed_ && self->deadline_.expiry() <= Clock::now()) self->deadlinePassed();
        });
    }

    void deadlinePassed() {
        // A connection kept open between requests that nothing more comes on has done no wrong: it is closed
        // as the caller's client expects one to be, at some point.
        if (!closing_ && stage_ == std::string_view("head") && answered_ && buffer_.size() == 0)
            return close();
        if (!closing_) {
            shared_.notices.note(formatted("Cut a connection at the deadline of its {0}", stage_), who());
            return cut();
        }
        // The caller may still be taking the answer that the system holds for it, until the answer's
        // deadline.
        int unsent = 0;
        if (::ioctl(socket().native_handle(), TIOCOUTQ, &unsent) == 0 && unsent > 0 &&
            Clock::now() < answerDeadline_)
            return fileDeadline(answerDeadline_, "");
        cut();
    }

    /// Ends the connection at once: what the system still holds for the caller is thrown away, not sent on.
    void cut() {
        error_code ignored;
        socket().set_option(asio::socket_base::linger(true, 0), ignored);
        close();
    }

    void close() {
        closed_ = true;
        error_code ignored;
        socket().close(ignored);
        deadline_.cancel();
    }

    Front::Shared& shared_;
    asio::any_io_executor executor_; ///< The connection's strand.
    tcp::socket plain_;              ///< Until a TLS stream takes it over.
    std::optional<beast::ssl_stream<tcp::socket>> tls_;
    Admission admission_;
    Caller caller_;
    std::optional<std::string> named_; ///< The caller of the request under way, from its head.
    Hold tlsHeld_;
    int keyUpdates_ = 0; ///< That the caller sent.
    Hold headHeld_;
    /// What it holds of the budgets, beside its own place: for its TLS, its head, its body.
    std::size_t tlsBytes_ = 0, headBytes_ = 0, bodyBytes_ = 0;
    std::optional<Holders::Ticket> ticket_; ///< While it waits on its caller.
    asio::steady_timer deadline_;
    const char* stage_ = "";
    Clock::time_point requestStarted_, answerDeadline_;
    beast::flat_buffer buffer_{largestHead + 1024};
    std::size_t scanned_ = 0; ///< Of the buffer, where the end of the head was looked for in vain.
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::empty_body> continue_{http::status::continue_, 11};
    Answer answer_;
    /// An answer in pieces: its head and the piece on its way, how much of it has gone, and how the rest is
    /// read.
    std::optional<http::response<http::buffer_body>> pieced_;
    std::optional<http::response_serializer<http::buffer_body>> serializer_;
    std::optional<Pieces> pieces_;
    std::string piece_;
    std::size_t piecesSent_ = 0;
    Hold heldBody_, heldAnswer_;
    std::size_t bodyShare_ = 0; ///< Of its address's share.
    std::string line_;          ///< Where the work of its latest request waits, and its pieces after it.
    Front::Rank rank_;          ///< Of its latest request.
    std::unique_ptr<std::array<char, 8192>> dropped_;
    bool answered_ = false; ///< At least once.
    bool closing_ = false, closed_ = false;
};

void admit(Front::Shared& shared, tcp::socket socket) {
    error_code remoteUnknown, localUnknown;
    const tcp::endpoint remote = socket.remote_endpoint(remoteUnknown),
                        local = socket.local_endpoint(localUnknown);
    if (remoteUnknown || localUnknown) return; // The caller has left already.
    Caller caller = callerOf(shared.options.trustedProxies, remote.address(), local.address());
    std::string address = addressKey(remote.address());
    const bool counted = !caller.address.empty() && !caller.proxy;
    std::optional<Admission> admission;
    {
        const std::scoped_lock lock(shared.counting);
        // A full service, or connections at their budget, cut those who have waited longest for the
        // newcomer; only an address at its own share is refused outright. The cuts only post work, so they
        // may go out under the lock.
        const char* refusal = nullptr;
        std::optional<Hold> held;
        const auto makeRoom = [&shared](Holders::Budget budget, std::size_t bytes) {
            const std::vector<Holders::Cut> cuts = shared.holders.makeRoom(budget, bytes);
            for (const Holders::Cut& cut : cuts) cut();
            return !cuts.empty();
        };
        if (counted && shared.barred(address))
            refusal = "Refused a connection: its address was cut for abuse a moment ago";
        else if (counted && shared.connectionsOf[address] >= connectionsPerAddress)
            refusal = "Refused a connection: its address holds as many as it may";
        else if (shared.connections >= shared.mostConnections && !makeRoom(Holders::Budget::connections, 1))
            refusal = "Refused a connection: the service holds as many as it may";
        else if (held = take(shared.heldByConnections, shared.connectionsBudget(), heldPerConnection); held)
            ;
        else if (makeRoom(Holders::Budget::bytesOfConnections, heldPerConnection))
            held = count(shared.heldByConnections, heldPerConnection);
        else
            refusal = "Refused a connection: the connections hold as much memory as they may";
        if (refusal) {
            if (counted && shared.connectionsOf[address] == 0) shared.connectionsOf.erase(address);
            shared.notices.note(refusal, caller.address.empty() ? "this machine" : caller.address);
            return;
        }
        ++shared.connections;
        if (counted) ++shared.connectionsOf[address];
        admission.emplace(shared, address, counted, std::move(*held));
    }
    error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored); // Only a little later without it.
    std::make_shared<Connection>(shared, std::move(socket), std::move(*admission), std::move(caller))
        ->start();
}

void accept(Front::Shared& shared);

/// Accepting goes on whatever became of the last caller; should not even the next accept be had, it is tried
/// again after a pause.
void acceptAgain(Front::Shared& shared) {
    try {
        accept(shared);
    } catch (const std::exception&) {
        shared.notices.note("Paused accepting for a moment: the system has no memory left", "");
        try {
            shared.acceptingPaused->expires_after(acceptingPause);
            shared.acceptingPaused->async_wait([&shared](const error_code& cancelled) {
                if (!cancelled) acceptAgain(shared);
            });
        } catch (const std::exception&) {
            // Nothing is left to wait with; the next failure of a thread's work starts accepting again.
        }
    }
}

void accept(Front::Shared& shared) {
    shared.acceptor->async_accept(asio::make_strand(*shared.io), [&shared](const error_code& error,
                                                                           tcp::socket socket) {
        if (error == asio::error::operation_aborted || shared.stopping) return;
        if (error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
            error == asio::error::no_memory || error.value() == ENFILE) {
            shared.notices.note("Paused accepting for a moment: the system has no descriptor or memory left",
                                "");
            shared.acceptingPaused->expires_after(acceptingPause);
            shared.acceptingPaused->async_wait([&shared](const error_code& cancelled) {
                if (!cancelled) acceptAgain(shared);
            });
            return;
        }
        // Whatever one caller's connection fails at, the next caller is accepted all the same.
        if (!error) {
            try {
                admit(shared, std::move(socket));
            } catch (const std::exception& failure) {
                shared.notices.note("Refused a connection: it could not be set up", "",
                                    std::string(": ") + failure.what());
            }
        }
        acceptAgain(shared);
    });
}

/// Once a crowd has come and gone, the pages that its connections took and freed are handed back to the
/// system: the allocator keeps them otherwise, among the few blocks that outlive the crowd.
void trimNowAndThen(Front::Shared& shared) {
    /// A crowd rather than a few players.
    constexpr std::size_t crowd = 64;
    shared.trimming->expires_after(trimmingGap);
    shared.trimming->async_wait([&shared](const error_code& cancelled) {
        if (cancelled || shared.stopping) return;
        if (shared.closedSinceTrimmed.exchange(0) >= crowd) ::malloc_trim(0);
        trimNowAndThen(shared);
    });
}

// An exception that reaches the top of a thread would end the service, and with it every player's game:
// whatever it was, the connection whose work threw is gone, and the others go on.
void runIo(Front::Shared& shared) {
    for (;;) try {
            shared.io->run();
            return;
        } catch (const std::exception& error) {
            try {
                shared.notices.note("A connection failed", "", std::string(": ") + error.what());
            } catch (...) {
                // Not even the line could be had; the service goes on without it.
            }
        }
}

} // namespace

Front::Front(const std::string& host, int port, asio::ssl::context* tls, const FrontOptions& options,
             Log& log)
    : shared_(std::make_unique<Shared>(options, tls, log)) {
    shared_->io = std::make_unique<asio::io_context>(ioThreads(options));
    shared_->acceptor.emplace(listenAt(*shared_->io, host, port));
    shared_->acceptingPaused.emplace(shared_->acceptor->get_executor());
    shared_->trimming.emplace(asio::make_strand(*shared_->io));
    error_code unknown;
    shared_->port = shared_->acceptor->local_endpoint(unknown).port();
    if (unknown) throw std::runtime_error(formatted("Cannot listen on {0}:{1}", host, port));
}

Front::~Front() {
    stop();
    shared_->acceptingPaused.reset();
    shared_->trimming.reset();
    shared_->acceptor.reset();
    shared_->io.reset();
}

int Front::port() const {
    return shared_->port;
}

std::size_t Front::heldBytes() const {
    return shared_->held;
}

std::size_t Front::connections() const {
    const std::scoped_lock lock(shared_->counting);
    return shared_->connections;
}

std::size_t Front::heldByConnections() const {
    return shared_->heldByConnections;
}

void Front::start(Answerer answerer, int workers, HeadCheck checkHead, Standing standing) {
    Shared& shared = *shared_;
    shared.answerer = std::move(answerer);
    shared.checkHead = std::move(checkHead);
    shared.standing = std::move(standing);
    workers = std::max(workers, 1);
    shared.workers = std::make_unique<FairQueue>(workers, othersMostWorkers(workers));
    shared.running.emplace(shared.io->get_executor());
    accept(shared);
    trimNowAndThen(shared);
    try {
        for (int thread = 0; thread < ioThreads(shared.options); ++thread)
            shared.threads.emplace_back([&shared] { runIo(shared); });
    } catch (const std::system_error& error) {
        stop();
        throw std::runtime_error(
            formatted("Cannot start the threads that speak to callers: {0}", error.what()));
    }
}

void Front::stop() {
    Shared& shared = *shared_;
    if (!shared.workers) return;
    shared.stopping = true;
    shared.io->stop();
    for (std::thread& thread : shared.threads) thread.join();
    shared.threads.clear();
    // The operations under way finish; their answers are left unsent, and the connections close as the
    // context lets go of them.
    shared.workers->join();
    shared.workers.reset();
    shared.running.reset();
    shared.acceptingPaused.reset();
    shared.trimming.reset();
    shared.acceptor.reset();
    shared.io.reset();
}

} // namespace morvane::server
