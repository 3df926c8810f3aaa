// One caller's connection, with or without TLS, which never blocks: it takes in the request as its bytes
// arrive, and sends the answer as the caller takes it. Each stage has a deadline for the whole of it, so
// that a caller who sends or reads a byte now and then gains nothing by it. A connection closed while the
// caller's bytes lie unread ends in a reset, which can throw away an answer still on its way, so the caller
// is given a moment to close first.
#pragma once

#include <openssl/ssl.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace morvane::server {

/// How long each stage of a connection may last, for the whole of it. A phone on a poor network sends a head
/// within a few seconds; the game has stopped waiting for the whole exchange after 15 s.
struct Deadlines {
    std::chrono::milliseconds head = std::chrono::seconds(10); ///< From the accept, with any TLS handshake.
    std::chrono::milliseconds request = std::chrono::seconds(20); ///< From the accept to the end of the body.
    std::chrono::milliseconds answer = std::chrono::seconds(20);  ///< From when the answer is ready.
    /// Once the answer has gone: for its last bytes to reach the caller and the caller's close to come back.
    std::chrono::milliseconds close = std::chrono::seconds(2);
};

class Connection {
public:
    using Clock = std::chrono::steady_clock;
    enum class Progress { waiting, done, failed };

    /// Takes over the socket, which must not block. `tls` is null for a plain connection.
    Connection(int socket, SSL_CTX* tls, const Deadlines& deadlines);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Reads what has come. Done once the head and the body that it announces are in.
    Progress read();
    /// The request, once read() is done.
    std::string takeRequest();

    void setAnswer(std::string bytes);
    /// Writes what the caller takes. Done once all of the answer has gone.
    Progress write();

    /// Once the answer has gone: says that no more comes, and drops whatever the caller still sends.
    void stopWriting();
    /// Done once the caller has closed its side, or failed.
    Progress readToEnd();

    /// Until when the current stage may last.
    Clock::time_point deadline() const { return deadline_; }
    /// The events of the socket that the last read or write waits for.
    std::uint32_t awaitedEvents() const { return awaitedEvents_; }
    int socket() const { return socket_; }

private:
    /// After `newBytes` more have come: whether the request is whole, or has grown too large a head.
    Progress received(std::size_t newBytes);
    // Each gives how many bytes moved; 0 when the socket must wait for awaitedEvents(), -1 when it failed.
    ssize_t readSome(char* bytes, std::size_t size);
    ssize_t writeSome(const char* bytes, std::size_t size);
    ssize_t tlsWait();
    ssize_t await(std::uint32_t events);

    int socket_;
    std::unique_ptr<SSL, void (*)(SSL*)> tls_;
    Deadlines deadlines_;
    Clock::time_point accepted_, deadline_;
    std::uint32_t awaitedEvents_;
    std::string bytes_;          ///< The request so far, and then the answer.
    std::size_t headLength_ = 0; ///< 0 until the whole head is in.
    std::size_t requestLength_ = 0;
    std::size_t unkeptBytes_ = 0; ///< Of a body too large to keep, which is read only to be dropped.
    std::size_t written_ = 0;
};

} // namespace morvane::server
