/*
 * Moves one caller through a fixed order of stages on a non-blocking socket: read(),
 * takeRequest(), setAnswer(), write(), stopWriting(), readToEnd(). When a stage reports waiting,
 * the owner calls it again once the socket has awaitedEvents(); the owner must also enforce
 * deadline(), which nothing here checks. The request and the answer take turns in bytes_. Beneath,
 * plain and TLS transfers share one convention: a positive count, 0 to wait, -1 for failure.
 */
#include "services/server/connection.h"

#include "services/server/stored_files.h"

#include <openssl/err.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace morvane::server {
namespace {

constexpr std::size_t largestHead = 16 * 1024;
/// What is read in one go of the bytes that are only dropped, so that one caller cannot hold the thread.
constexpr std::size_t mostDroppedAtOnce = 256 * 1024;

bool sameLetters(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

std::optional<std::string_view> headerValue(std::string_view head, std::string_view name) {
    for (std::size_t start = head.find("\r\n"); start != std::string_view::npos;) {
        start += 2;
        const std::size_t end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end - start);
        // The colon must come right after the name: in `Content-Length: 42` it is at index 14,
        // where `Content-Length-X: 1` has a hyphen.
        if (line.size() > name.size() && line[name.size()] == ':' &&
            sameLetters(line.substr(0, name.size()), name)) {
            std::string_view value = line.substr(name.size() + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
            return value;
        }
        start = end;
    }
    return std::nullopt;
}

// A body that the head does not measure plainly is refused before it is read, so none is waited for.
std::uint64_t announcedLength(std::string_view head) {
    const std::optional<std::string_view> length = headerValue(head, "Content-Length");
    if (!length || headerValue(head, "Transfer-Encoding")) return 0;
    std::uint64_t bytes = 0;
    std::from_chars(length->data(), length->data() + length->size(), bytes);
    return bytes;
}

} // namespace

Connection::Connection(int socket, SSL_CTX* tls, const Deadlines& deadlines)
    : socket_(socket), tls_(tls ? SSL_new(tls) : nullptr, SSL_free), deadlines_(deadlines),
      accepted_(Clock::now()), deadline_(accepted_ + deadlines_.head), awaitedEvents_(EPOLLIN) {
    // A constructor that throws gets no destructor call, so the socket it took over is closed
    // here.
    if (tls && !tls_) {
        ::close(socket_);
        throw std::runtime_error("No memory for a TLS connection");
    }
    if (!tls_) return;
    SSL_set_fd(tls_.get(), socket_);
    SSL_set_accept_state(tls_.get());
    // Partial writes let written_ advance as parts of the answer go out; the other mode lets a
    // retry pass a different buffer address.
    SSL_set_mode(tls_.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
}

Connection::~Connection() {
    tls_.reset();
    ::close(socket_);
}

Connection::Progress Connection::read() {
    std::array<char, 16 * 1024> chunk{};
    for (;;) {
        // Reads until the socket runs dry: with TLS, decrypted bytes may wait inside OpenSSL,
        // where epoll does not see them.
        const ssize_t count = readSome(chunk.data(), chunk.size());
        if (count <= 0) return count == 0 ? Progress::waiting : Progress::failed;
        const auto size = static_cast<std::size_t>(count);
        if (unkeptBytes_ > 0)
            unkeptBytes_ -= std::min(unkeptBytes_, size);
        else
            bytes_.append(chunk.data(), size);
        if (const Progress progress = received(size); progress != Progress::waiting) return progress;
    }
}

// Leaves bytes_ moved from, so setAnswer() must come before write(). The head and request lengths
// are not reset: a connection carries one request.
std::string Connection::takeRequest() {
    return std::move(bytes_);
}

void Connection::setAnswer(std::string bytes) {
    bytes_ = std::move(bytes);
    written_ = 0;
    deadline_ = Clock::now() + deadlines_.answer;
    awaitedEvents_ = EPOLLOUT;
}

Connection::Progress Connection::write() {
    while (written_ < bytes_.size()) {
        const ssize_t count = writeSome(bytes_.data() + written_, bytes_.size() - written_);
        if (count <= 0) return count == 0 ? Progress::waiting : Progress::failed;
        written_ += static_cast<std::size_t>(count);
    }
    // Sends the TLS closing notice without waiting for the caller's own.
    if (tls_) SSL_shutdown(tls_.get());
    return Progress::done;
}

void Connection::stopWriting() {
    ::shutdown(socket_, SHUT_WR);
    bytes_ = {};
    deadline_ = Clock::now() + deadlines_.close;
    awaitedEvents_ = EPOLLIN;
}

// Read beneath the TLS, whose part is over.
Connection::Progress Connection::readToEnd() {
    std::array<char, 16 * 1024> chunk{};
    // Each pass counts as a full chunk, however little came, so there are at most 16. Waiting may
    // therefore mean that bytes still lie unread.
    for (std::size_t dropped = 0; dropped < mostDroppedAtOnce; dropped += chunk.size()) {
        const ssize_t count = ::recv(socket_, chunk.data(), chunk.size(), 0);
        if (count <= 0 && !(count < 0 && errno == EINTR))
            return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? Progress::waiting
                                                                          : Progress::done;
    }
    return Progress::waiting;
}

// A body too large to keep is still read to its end, so that the caller hears the refusal.
Connection::Progress Connection::received(std::size_t newBytes) {
    if (headLength_ == 0) {
        // The blank line may be split between two reads, so the search goes back three bytes: with
        // 100 bytes held, 10 of them new, it starts at 87.
        const std::size_t searchFrom = bytes_.size() - std::min(bytes_.size(), newBytes + 3);
        const std::size_t end = bytes_.find("\r\n\r\n", searchFrom);
        if (end == std::string::npos || end + 4 > largestHead)
            return bytes_.size() >= largestHead ? Progress::failed : Progress::waiting;
        headLength_ = end + 4;
        // Counted from the accept, not from now, so a slow head leaves less time for the body.
        deadline_ = accepted_ + deadlines_.request;
        const std::uint64_t body = announcedLength(std::string_view(bytes_).substr(0, headLength_));
        requestLength_ = headLength_ + (body > largestFile ? 0 : body);
        if (body > largestFile) {
            // Body bytes that came with the head are already read: with a head of 200, 1000 bytes
            // held and an oversized 40000000 announced, 800 are here and 39999200 remain to be
            // dropped. The request handed on is then the head alone, whose Content-Length still
            // tells the size.
            unkeptBytes_ = body - std::min<std::uint64_t>(body, bytes_.size() - headLength_);
            bytes_.resize(headLength_);
        }
    }
    if (unkeptBytes_ > 0 || bytes_.size() < requestLength_) return Progress::waiting;
    // Bytes past the announced body are cut off.
    bytes_.resize(requestLength_);
    return Progress::done;
}

ssize_t Connection::readSome(char* bytes, std::size_t size) {
    if (tls_) {
        // SSL_get_error() looks at the thread's error queue, so an error left by another
        // connection could make this one seem failed.
        ERR_clear_error();
        std::size_t count = 0;
        return SSL_read_ex(tls_.get(), bytes, size, &count) == 1 ? static_cast<ssize_t>(count) : tlsWait();
    }
    for (;;) {
        const ssize_t count = ::recv(socket_, bytes, size, 0);
        if (count > 0) return count;
        if (count < 0 && errno == EINTR) continue;
        // A count of 0 from recv() is the caller's close, not a reason to wait, hence -1.
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? await(EPOLLIN) : -1;
    }
}

ssize_t Connection::writeSome(const char* bytes, std::size_t size) {
    if (tls_) {
        ERR_clear_error();
        std::size_t count = 0;
        return SSL_write_ex(tls_.get(), bytes, size, &count) == 1 ? static_cast<ssize_t>(count) : tlsWait();
    }
    for (;;) {
        const ssize_t count = ::send(socket_, bytes, size, MSG_NOSIGNAL);
        if (count > 0) return count;
        if (count < 0 && errno == EINTR) continue;
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) ? await(EPOLLOUT) : -1;
    }
}

ssize_t Connection::tlsWait() {
    // A read may have to wait until the socket can be written, and a write until it can be read,
    // since the handshake runs inside them; so OpenSSL names the event.
    switch (SSL_get_error(tls_.get(), 0)) {
    case SSL_ERROR_WANT_READ: return await(EPOLLIN);
    case SSL_ERROR_WANT_WRITE: return await(EPOLLOUT);
    default: return -1;
    }
}

ssize_t Connection::await(std::uint32_t events) {
    awaitedEvents_ = events;
    return 0;
}

} // namespace morvane::server
