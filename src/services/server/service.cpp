#include "services/server/service.h"

#include "platform/text.h"
#include "services/server/accounts.h"
#include "services/server/front.h"
#include "services/server/routes.h"
#include "services/server/schema.h"
#include "services/wire.h"

#include <openssl/ssl.h>

#include <optional>

namespace morvane::server {
namespace {

/// Null for plain HTTP, which only this machine's loopback may speak.
std::unique_ptr<boost::asio::ssl::context> tlsFor(const ServiceOptions& options) {
    namespace ssl = boost::asio::ssl;
    if (options.certificateFile.empty() && options.keyFile.empty()) {
        if (!wire::isLoopback(options.host))
            throw std::runtime_error("Serving beyond this machine needs a certificate and its key");
        return nullptr;
    }
    auto tls = std::make_unique<ssl::context>(ssl::context::tls_server);
    boost::system::error_code failed;
    tls->set_options(ssl::context::default_workarounds | ssl::context::no_compression, failed);
    if (!failed && SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_2_VERSION) != 1)
        failed = make_error_code(boost::system::errc::invalid_argument);
    if (!failed) tls->use_certificate_chain_file(options.certificateFile, failed);
    if (!failed) tls->use_private_key_file(options.keyFile, ssl::context::pem, failed);
    if (!failed && SSL_CTX_check_private_key(tls->native_handle()) != 1)
        failed = make_error_code(boost::system::errc::invalid_argument);
    if (failed) throw std::runtime_error("The certificate or its key cannot be used");
    return tls;
}

} // namespace

// In this order, so that a service that cannot have its certificate or its port makes no database.
struct Service::Running {
    Running(const ServiceOptions& options, Log& log)
        : tls(tlsFor(options)), front(options.host, options.port, tls.get(),
                                      {.deadlines = options.deadlines,
                                       .heldBytes = options.heldBytes,
                                       .trustedProxies = TrustedProxies(options.trustedProxies)},
                                      log),
          database(options.findDatabase ? options.findDatabase() : options.databasePath),
          routes(database, options.clock, log) {}

    std::unique_ptr<boost::asio::ssl::context> tls;
    Front front;
    Database database;
    Routes routes;
};

Service::Service(const ServiceOptions& options, Log& log)
    : running_(std::make_unique<Running>(options, log)) {
    createTables(running_->database);
    forgetLapsedSessions(running_->database, options.clock());
    // An IPv6 host is bracketed, or its colons would run into the port's.
    const bool ipv6 = options.host.find(':') != std::string::npos;
    address_ = formatted("{0}://{1}{2}{3}:{4}", running_->tls ? "https" : "http", ipv6 ? "[" : "",
                         options.host, ipv6 ? "]" : "", running_->front.port());
    running_->front.start(
        [&routes = running_->routes](const Request& request, const std::string& address) {
            return routes.answer(request, address);
        },
        options.threads);
}

// The workers are done before the database that they use goes.
Service::~Service() {
    running_->front.stop();
}

} // namespace morvane::server
