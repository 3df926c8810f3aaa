#include "services/server/http_server.h"

#include "platform/text.h"
#include "services/server/connection.h"
#include "services/wire.h"

namespace morvane::server {
namespace {

bool configureTls(SSL_CTX* tls, const ServiceOptions& options) {
    return tls && SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION) == 1 &&
           SSL_CTX_use_certificate_chain_file(tls, options.certificateFile.c_str()) == 1 &&
           SSL_CTX_use_PrivateKey_file(tls, options.keyFile.c_str(), SSL_FILETYPE_PEM) == 1 &&
           SSL_CTX_check_private_key(tls) == 1;
}

// httplib would repeat a stored file once for each of thousands of ranges, take a form's bytes out of the
// body, and spend far longer on compressing a board than its query takes.
void ignoreExtras(httplib::Request& request) {
    request.ranges.clear();
    request.headers.erase("Content-Type");
    request.headers.erase("Accept-Encoding");
}

} // namespace

HttpServer::HttpServer(const ServiceOptions& options) {
    set_tcp_nodelay(true);
    new_task_queue = [threads = options.threads] { return new httplib::ThreadPool(threads); };
    if (!options.certificateFile.empty() || !options.keyFile.empty()) {
        tls_.reset(SSL_CTX_new(TLS_server_method()));
        if (!configureTls(tls_.get(), options))
            throw std::runtime_error("The certificate or its key cannot be used");
    } else if (!wire::isLoopback(options.host)) {
        throw std::runtime_error("Serving beyond this machine needs a certificate and its key");
    }
}

// httplib's own options would let a second service share the port unnoticed, and its queue of five waiting
// connections drops those of a crowd.
std::string HttpServer::bind(const std::string& host, int port) {
    set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : 0);
    if (bound <= 0 || ::listen(svr_sock_, SOMAXCONN) != 0)
        throw std::runtime_error(formatted("Cannot listen on {0}:{1}", host, port));
    return formatted("{0}://{1}:{2}", tls_ ? "https" : "http", host, bound);
}

bool HttpServer::process_and_close_socket(int socket) {
    Connection connection(socket, tls_.get());
    bool closed = false;
    return process_request(connection, /*close_connection=*/true, closed, [&](httplib::Request& request) {
        connection.expectBody();
        ignoreExtras(request);
    });
}

} // namespace morvane::server
