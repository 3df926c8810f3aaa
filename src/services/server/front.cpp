#include "services/server/front.h"

#include "platform/text.h"
#include "services/server/stored_files.h"
#include "services/wire.h"

#include <boost/asio/bind_executor.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <malloc.h>
#include <sys/ioctl.h>
#include <sys/resource.h>

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace morvane::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using boost::system::error_code;

/// What a connection holds whatever it sends, about: its buffers, with those of its TLS.
constexpr std::size_t heldPerConnection = 64 * 1024;
/// A body of the size of the game's JSON requests, rather than a file.
constexpr std::size_t smallBody = 64 * 1024;
/// Descriptors that the rest of the process may need, beside the connections: the database, its journal, the
/// log. A low limit keeps a quarter of its descriptors for them.
constexpr std::size_t otherDescriptors = 256;
/// After the system ran out of descriptors: a pause before accepting again, rather than trying at once.
constexpr std::chrono::milliseconds acceptingPause(100);
/// How soon a caller who was told that the service is full may come back.
constexpr int retryAfterSeconds = 5;
/// At most one log line of each kind in this while, however many there were.
constexpr std::chrono::seconds noticeGap(10);

/// The operator's log of refusals, pauses and cut connections. A crowd that is refused by the thousand must
/// not flood it, so each kind of line is written at most once in a while, with a count of those left unsaid.
class Notices {
public:
    explicit Notices(Log& log) : log_(log) {}

    // The undefined-behaviour sanitizer checks a virtual call's object with the help of a pipe the first time
    // it meets its type, and a pause in accepting is noted just when no descriptor is left: unchecked here, a
    // sound log would be reported as no object at all.
    __attribute__((no_sanitize("vptr"))) void note(std::string_view line) {
        const Clock::time_point now = Clock::now();
        std::string text;
        {
            const std::scoped_lock lock(mutex_);
            const auto [found, first] = said_.try_emplace(std::string(line));
            Said& said = found->second;
            if (!first && now - said.at < noticeGap) {
                ++said.unsaid;
                return;
            }
            text = said.unsaid == 0
                       ? std::string(line)
                       : formatted("{0} ({1} more like it since the last such line)", line, said.unsaid);
            said = {now, 0};
        }
        log_.write(text);
    }

private:
    struct Said {
        Clock::time_point at;
        int unsaid = 0;
    };

    Log& log_;
    std::mutex mutex_;
    std::unordered_map<std::string, Said> said_;
};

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

void giveLargeBlocksBack() {
    // Setting the threshold at all also keeps it from rising as blocks are freed.
    constexpr int largeBlock = 128 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, largeBlock);
}

Answer refusalAnswer(int status, std::string_view reason, int retryAfterSeconds) {
    Answer answer(static_cast<http::status>(status), 11);
    answer.set(http::field::content_type, "application/json; charset=utf-8");
    if (retryAfterSeconds > 0) answer.set(http::field::retry_after, std::to_string(retryAfterSeconds));
    answer.body() = wire::text(wire::Json{{"error", reason}});
    return answer;
}

struct Front::Shared {
    Shared(const FrontOptions& options, asio::ssl::context* tls, Log& log)
        : options(options), tls(tls), notices(log), mostConnections(connectionsAllowed(descriptorLimit())) {}

    /// Takes `bytes` out of the budget, unless that would overdraw it. Large bodies may have only part of
    /// it, so that however many come, a player's small request and its connection still find room.
    bool reserve(std::size_t bytes) {
        const std::size_t budget = bytes > smallBody ? options.heldBytes / 4 * 3 : options.heldBytes;
        std::size_t now = held.load();
        do {
            if (now >= budget || budget - now < bytes) return false;
        } while (!held.compare_exchange_weak(now, now + bytes));
        return true;
    }
    void release(std::size_t bytes) { held -= bytes; }

    // Declared first so that it goes last: the connections that it still holds count themselves out of what
    // follows.
    std::unique_ptr<asio::io_context> io;
    int port = 0;
    FrontOptions options;
    asio::ssl::context* tls;
    Notices notices;
    std::optional<tcp::acceptor> acceptor;
    std::optional<asio::steady_timer> acceptingPaused;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> running;
    std::vector<std::thread> threads;
    std::unique_ptr<asio::thread_pool> workers;
    Answerer answerer;
    std::atomic<bool> stopping = false;

    std::atomic<std::size_t> held = 0;
    std::mutex counting;
    std::size_t connections = 0, mostConnections;
    std::unordered_map<std::string, int> connectionsOf;
};

namespace {

/// One caller's connection, from its accept to its close, plain or with TLS. All that it does runs on its own
/// strand, one thing at a time; only the operation runs elsewhere, on a worker.
template <typename Stream>
class Connection final : public std::enable_shared_from_this<Connection<Stream>> {
public:
    static constexpr bool withTls = !std::is_same_v<Stream, tcp::socket>;

    Connection(Front::Shared& shared, tcp::socket socket, Caller caller)
        : shared_(shared), stream_(makeStream(shared, std::move(socket))), caller_(std::move(caller)),
          counted_(!caller_.address.empty() && !caller_.proxy), deadline_(stream_.get_executor()) {}

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection() {
        shared_.release(heldPerConnection + heldBody_ + heldAnswer_);
        const std::scoped_lock lock(shared_.counting);
        --shared_.connections;
        if (const auto found = shared_.connectionsOf.find(caller_.address);
            counted_ && found != shared_.connectionsOf.end() && --found->second <= 0)
            shared_.connectionsOf.erase(found);
    }

    void start() {
        requestStarted_ = Clock::now();
        fileDeadline(requestStarted_ + shared_.options.deadlines.head, "head");
        if constexpr (withTls)
            stream_.async_handshake(asio::ssl::stream_base::server,
                                    [self = this->shared_from_this()](const error_code& error) {
                                        if (self->closed_) return;
                                        if (error) return self->close();
                                        self->readHead();
                                    });
        else
            readHead();
    }

private:
    static Stream makeStream(Front::Shared& shared, tcp::socket socket) {
        if constexpr (withTls)
            return Stream(std::move(socket), *shared.tls);
        else
            return socket;
    }

    tcp::socket& socket() { return beast::get_lowest_layer(stream_); }

    void readHead() {
        parser_.emplace();
        parser_->header_limit(largestHead);
        parser_->body_limit(largestFile);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = this->shared_from_this()](const error_code& error, std::size_t) {
                                    self->headRead(error);
                                });
    }

    void headRead(const error_code& error) {
        if (closed_) return;
        if (error == http::error::header_limit || error == http::error::buffer_overflow)
            return refuse(431, "The head is too large");
        if (error == http::error::body_limit) return refuse(413, "The body is too large");
        if (error == http::error::bad_transfer_encoding || error == http::error::bad_content_length)
            return refuse(411, "A body needs a Content-Length and no encoding");
        if (error && callerHasGone(error)) return close();
        if (error) return refuse(400, "Bad request");

        // A body that the head does not measure plainly is refused before it is read, so none is waited for.
        const Request& head = parser_->get();
        if (parser_->chunked() || head.count(http::field::content_encoding) > 0 ||
            (head.method() != http::verb::get && !parser_->content_length()))
            return refuse(411, "A body needs a Content-Length and no encoding");
        const std::size_t body = parser_->content_length().value_or(0);
        if (!shared_.reserve(body)) {
            shared_.notices.note("Refused a request: the bytes held for callers are at their budget");
            return refuse(503, "The service is busy; try again soon", retryAfterSeconds);
        }
        heldBody_ = body;
        fileDeadline(requestStarted_ + shared_.options.deadlines.request, "request");
        if (!beast::iequals(head[http::field::expect], "100-continue")) return readBody();
        // The caller waits for this before it sends the body.
        http::async_write(stream_, continue_,
                          [self = this->shared_from_this()](const error_code& failed, std::size_t) {
                              if (self->closed_) return;
                              if (failed) return self->close();
                              self->readBody();
                          });
    }

    void readBody() {
        http::async_read(stream_, buffer_, *parser_,
                         [self = this->shared_from_this()](const error_code& error, std::size_t) {
                             if (self->closed_) return;
                             if (error) return self->close();
                             self->handOver();
                         });
    }

    // The operation may take its time: the connection waits for it without a deadline, and reads nothing
    // more meanwhile, so that its answers go out in the order of its requests.
    void handOver() {
        fileDeadline(Clock::time_point::max(), "");
        asio::post(
            *shared_.workers, [self = this->shared_from_this(), request = parser_->release()]() mutable {
                // Short of memory, the connection is closed unanswered; if even that cannot be asked for, it
                // closes once the last hold on it goes.
                try {
                    std::optional<Answer> answer;
                    try {
                        answer = self->answerOf(request);
                    } catch (const std::bad_alloc&) {
                        answer.reset();
                    }
                    request = {};
                    // Counted at once, so that the next operation already sees it.
                    if (answer) self->shared_.held += answer->body().size();
                    asio::post(self->stream_.get_executor(), [self, answer = std::move(answer)]() mutable {
                        self->shared_.release(self->heldBody_);
                        self->heldBody_ = 0;
                        if (!answer) return self->cut();
                        self->write(std::move(*answer), /*counted=*/true);
                    });
                } catch (const std::bad_alloc&) {
                    self->shared_.notices.note("Closed a connection unanswered: no memory is left");
                }
            });
        parser_.reset();
    }

    // Answers that are ready hold their bytes until their callers take them, and a crowd that asks for large
    // ones and takes nothing would otherwise pile them up: while the budget is spent, none is made.
    Answer answerOf(const Request& request) {
        Answer answer;
        try {
            if (shared_.held >= shared_.options.heldBytes) {
                shared_.notices.note("Refused a request: the bytes held for callers are at their budget");
                answer = refusalAnswer(503, "The service is busy; try again soon", retryAfterSeconds);
            } else {
                answer = shared_.answerer(request, caller_.addressOf(request));
            }
        } catch (const std::exception&) {
            answer = refusalAnswer(500, "The service failed");
        }
        answer.keep_alive(request.keep_alive() && !shared_.stopping);
        return answer;
    }

    void refuse(int status, std::string_view reason, int retryAfter = 0) {
        Answer answer = refusalAnswer(status, reason, retryAfter);
        answer.keep_alive(false);
        write(std::move(answer));
    }

    // An answer that is ready is already held, whatever the budget says; it counts against the next
    // caller's.
    void write(Answer answer, bool counted = false) {
        if (!counted) shared_.held += answer.body().size();
        heldAnswer_ = answer.body().size();
        if (closed_) return; // The destructor lets go of it.
        answer_ = std::move(answer);
        answer_.prepare_payload();
        answerDeadline_ = Clock::now() + shared_.options.deadlines.answer;
        fileDeadline(answerDeadline_, "answer");
        http::async_write(stream_, answer_,
                          [self = this->shared_from_this()](const error_code& error, std::size_t) {
                              self->written(error);
                          });
    }

    void written(const error_code& error) {
        if (closed_) return;
        const bool keep = answer_.keep_alive();
        answer_ = {};
        shared_.release(heldAnswer_);
        heldAnswer_ = 0;
        if (error) return cut();
        if (!keep) return finish();
        answered_ = true;
        requestStarted_ = Clock::now();
        fileDeadline(requestStarted_ + shared_.options.deadlines.head, "head");
        readHead();
    }

    // Closing a connection whose bytes lie unread resets it, and a reset can overtake the answer on its way,
    // so the caller is given a moment to close first, and whatever else it sends is dropped unread.
    void finish() {
        closing_ = true;
        fileDeadline(Clock::now() + shared_.options.deadlines.close, "");
        if constexpr (withTls) {
            stream_.async_shutdown([self = this->shared_from_this()](const error_code&) {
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
                                 [self = this->shared_from_this()](const error_code& error, std::size_t) {
                                     if (self->closed_) return;
                                     if (error) return self->close();
                                     self->dropTheRest();
                                 });
    }

    void fileDeadline(Clock::time_point at, const char* stage) {
        stage_ = stage;
        deadline_.expires_at(at);
        if (at == Clock::time_point::max()) return;
        deadline_.async_wait([self = this->shared_from_this()](const error_code& error) {
            if (!error && !self->closed_ && self->deadline_.expiry() <= Clock::now()) self->deadlinePassed();
        });
    }

    void deadlinePassed() {
        // A connection kept open between requests that nothing more comes on has done no wrong: it is closed
        // as the caller's client expects one to be, at some point.
        if (!closing_ && stage_ == std::string_view("head") && answered_ && buffer_.size() == 0)
            return close();
        if (!closing_) {
            shared_.notices.note(formatted("Cut a connection at the deadline of its {0}", stage_));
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
    Stream stream_;
    Caller caller_;
    bool counted_; ///< Against the connections of its address.
    asio::steady_timer deadline_;
    const char* stage_ = "";
    Clock::time_point requestStarted_, answerDeadline_;
    beast::flat_buffer buffer_{largestHead + 1024};
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::empty_body> continue_{http::status::continue_, 11};
    Answer answer_;
    std::size_t heldBody_ = 0, heldAnswer_ = 0;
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
    const std::string& address = caller.address;
    const bool counted = !address.empty() && !caller.proxy;
    {
        const std::scoped_lock lock(shared.counting);
        const char* refusal = nullptr;
        if (shared.connections >= shared.mostConnections)
            refusal = "Refused a connection: the service holds as many as it may";
        else if (counted && shared.connectionsOf[address] >= connectionsPerAddress)
            refusal = "Refused a connection: its address holds as many as it may";
        if (refusal) {
            if (counted && shared.connectionsOf[address] == 0) shared.connectionsOf.erase(address);
            shared.notices.note(refusal);
            return;
        }
        ++shared.connections;
        if (counted) ++shared.connectionsOf[address];
        // Counted, but never refused for the budget: the cap on connections already bounds them, and a caller
        // who has a connection can be told to come back later.
        shared.held += heldPerConnection;
    }
    error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored); // Only a little later without it.
    if (shared.tls)
        std::make_shared<Connection<beast::ssl_stream<tcp::socket>>>(shared, std::move(socket),
                                                                     std::move(caller))
            ->start();
    else
        std::make_shared<Connection<tcp::socket>>(shared, std::move(socket), std::move(caller))->start();
}

void accept(Front::Shared& shared) {
    shared.acceptor->async_accept(asio::make_strand(*shared.io), [&shared](const error_code& error,
                                                                           tcp::socket socket) {
        if (error == asio::error::operation_aborted || shared.stopping) return;
        if (error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
            error == asio::error::no_memory || error.value() == ENFILE) {
            shared.notices.note("Paused accepting for a moment: the system has no descriptor or memory left");
            shared.acceptingPaused->expires_after(acceptingPause);
            shared.acceptingPaused->async_wait([&shared](const error_code& cancelled) {
                if (!cancelled) accept(shared);
            });
            return;
        }
        if (!error) {
            try {
                admit(shared, std::move(socket));
            } catch (const std::bad_alloc&) {
                shared.notices.note("Refused a connection: no memory is left");
            }
        }
        accept(shared);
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
                shared.notices.note(std::string("A connection failed: ") + error.what());
            } catch (...) {
                // Not even the line could be had; the service goes on without it.
            }
        }
}

} // namespace

Front::Front(const std::string& host, int port, asio::ssl::context* tls, const FrontOptions& options,
             Log& log)
    : shared_(std::make_unique<Shared>(options, tls, log)) {
    shared_->io = std::make_unique<asio::io_context>(std::max(options.threads, 1));
    shared_->acceptor.emplace(listenAt(*shared_->io, host, port));
    shared_->acceptingPaused.emplace(shared_->acceptor->get_executor());
    error_code unknown;
    shared_->port = shared_->acceptor->local_endpoint(unknown).port();
    if (unknown) throw std::runtime_error(formatted("Cannot listen on {0}:{1}", host, port));
}

Front::~Front() {
    stop();
    shared_->acceptingPaused.reset();
    shared_->acceptor.reset();
    shared_->io.reset();
}

int Front::port() const {
    return shared_->port;
}

std::size_t Front::heldBytes() const {
    return shared_->held;
}

void Front::start(Answerer answerer, int workers) {
    Shared& shared = *shared_;
    shared.answerer = std::move(answerer);
    shared.workers = std::make_unique<asio::thread_pool>(static_cast<std::size_t>(std::max(workers, 1)));
    shared.running.emplace(shared.io->get_executor());
    accept(shared);
    for (int thread = 0; thread < std::max(shared.options.threads, 1); ++thread)
        shared.threads.emplace_back([&shared] { runIo(shared); });
}

void Front::stop() {
    Shared& shared = *shared_;
    if (shared.threads.empty()) return;
    shared.stopping = true;
    shared.io->stop();
    for (std::thread& thread : shared.threads) thread.join();
    shared.threads.clear();
    // The operations under way finish; their answers are left unsent, and the connections close as the
    // context lets go of them.
    shared.workers->join();
    shared.running.reset();
    shared.acceptingPaused.reset();
    shared.acceptor.reset();
    shared.io.reset();
}

} // namespace morvane::server
