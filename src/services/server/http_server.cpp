#include "services/server/http_server.h"

#include "platform/text.h"
#include "services/wire.h"

#include <algorithm>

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

/// A request that has come in whole, and the answer that is written for it.
class WholeRequest final : public httplib::Stream {
public:
    WholeRequest(std::string_view request, std::string address)
        : unread_(request), address_(std::move(address)) {}

    ssize_t read(char* bytes, std::size_t size) override {
        const std::size_t count = std::min(size, unread_.size());
        std::copy_n(unread_.begin(), count, bytes);
        unread_.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* bytes, std::size_t size) override {
        answer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    int socket() const override { return -1; }
    void get_remote_ip_and_port(std::string& ip, int& /*port*/) const override { ip = address_; }
    void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}

    std::string answer;

private:
    std::string_view unread_;
    std::string address_;
};

} // namespace

HttpServer::HttpServer(const ServiceOptions& options) {
    if (!options.certificateFile.empty() || !options.keyFile.empty()) {
        tls_.reset(SSL_CTX_new(TLS_server_method()));
        if (!configureTls(tls_.get(), options))
            throw std::runtime_error("The certificate or its key cannot be used");
    } else if (!wire::isLoopback(options.host)) {
        throw std::runtime_error("Serving beyond this machine needs a certificate and its key");
    }
}

std::string HttpServer::answer(const std::string& request, const std::string& address) {
    WholeRequest exchange(request, address);
    bool closed = false;
    process_request(exchange, /*close_connection=*/true, closed, ignoreExtras);
    return exchange.answer;
}

} // namespace morvane::server
