// One caller's socket, with or without TLS. Its reads and writes fail once the caller has taken too long.
#pragma once

#include <httplib.h>
#include <openssl/ssl.h>

#include <chrono>
#include <memory>

namespace morvane::server {

class Connection final : public httplib::Stream {
public:
    /// Takes over the socket. `tls` is null for a plain connection.
    Connection(int socket, SSL_CTX* tls);

    /// Until this is called, reading ends after the few kilobytes that a request's head may have.
    void expectBody() { inHead_ = false; }

    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    int socket() const override { return socket_; }

    // Reading and writing do their own waiting, and no operation asks where a call comes from.
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}

private:
    /// After a read or write that moved nothing: whether it is worth another try.
    bool becomesReady(const BIO* layer) const;

    int socket_;
    std::unique_ptr<BIO, void (*)(BIO*)>
        layers_; ///< A read buffer, then TLS if there is any, then the socket.
    std::chrono::steady_clock::time_point deadline_;
    std::size_t bytesRead_ = 0;
    bool inHead_ = true;
};

} // namespace morvane::server
