// httplib's server, as a way from a whole request's bytes to its answer's. It never sees a socket: the front
// reads and writes for it.
#pragma once

#include "services/server/service.h"

#include <httplib.h>
#include <openssl/ssl.h>

namespace morvane::server {

class HttpServer final : public httplib::Server {
public:
    /// Throws when the certificate is unusable, or is missing where the host needs one.
    explicit HttpServer(const ServiceOptions& options);

    /// The bytes of the answer, or none when the request cannot be understood at all. The request's
    /// `remote_addr` is `address`, as the per-address caps count it.
    std::string answer(const std::string& request, const std::string& address);
    /// Null when the service speaks plain HTTP.
    SSL_CTX* tls() const { return tls_.get(); }

private:
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> tls_{nullptr, SSL_CTX_free};
};

} // namespace morvane::server
