// httplib's server, made fit for callers who mean harm. On its own it would keep a request's head in memory
// however long it grew, and wait for ever on a caller who sends a byte now and then.
#pragma once

#include "services/server/service.h"

#include <httplib.h>
#include <openssl/ssl.h>

namespace morvane::server {

class HttpServer final : public httplib::Server {
public:
    /// Throws when the certificate is unusable, or is missing where the host needs one.
    explicit HttpServer(const ServiceOptions& options);

    /// Gives the address at which callers will find it. Throws when the port cannot be had.
    std::string bind(const std::string& host, int port);

private:
    /// Answers one request, and closes the connection.
    bool process_and_close_socket(int socket) override;

    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> tls_{nullptr, SSL_CTX_free};
};

} // namespace morvane::server
