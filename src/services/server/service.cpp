/*
 * Assembles the service from its TLS context, network front, database and routes, and runs it for
 * as long as the Service object lives. The constructor builds these parts, prepares the tables and
 * only then starts the front, which passes requests to Routes through callbacks. If a damage
 * handler is wanted, it can later set the database aside and prepare a new one in its place.
 */
#include "services/server/service.h"

#include "platform/text.h"
#include "services/server/front/front.h"
#include "services/server/operations/accounts.h"
#include "services/server/operations/routes.h"
#include "services/server/storage/schema.h"
#include "services/wire.h"

#include <openssl/ssl.h>

#include <optional>

namespace morvane::server {
namespace {

/// Null for plain HTTP, which only this machine's loopback may speak.
std::unique_ptr<boost::asio::ssl::context> tlsFor(const ServiceOptions& options) {
    namespace ssl = boost::asio::ssl;
    // Plain HTTP needs both names to be empty; with just one given, the code goes on to TLS and
    // fails when it loads the other.
    if (options.certificateFile.empty() && options.keyFile.empty()) {
        if (!wire::isLoopback(options.host))
            throw std::runtime_error("Serving beyond this machine needs a certificate and its key");
        return nullptr;
    }
    auto tls = std::make_unique<ssl::context>(ssl::context::tls_server);
    // Holds the first failure. Each Asio call sets it anew, also to success, so the later steps
    // run only while it is clear; otherwise they could wipe out an earlier error.
    boost::system::error_code failed;
    tls->set_options(ssl::context::default_workarounds | ssl::context::no_compression, failed);
    // Whatever the machine's configuration or the library's defaults would allow: key exchanges that are
    // cheap for the service (a finite-field group of 8192 bits costs some seventy times a curve's), and for
    // TLS 1.2 only those with forward secrecy and authenticated encryption.
    SSL_CTX* native = tls->native_handle();
    // These functions return 1 on success. The cipher list governs TLS 1.2 and the ciphersuites
    // TLS 1.3, so each version needs its own call.
    if (!failed && (SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION) != 1 ||
                    SSL_CTX_set1_groups_list(native, "X25519:P-256") != 1 ||
                    SSL_CTX_set_cipher_list(native, "ECDHE+AESGCM:ECDHE+CHACHA20") != 1 ||
                    SSL_CTX_set_ciphersuites(native, "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:"
                                                     "TLS_CHACHA20_POLY1305_SHA256") != 1))
        failed = make_error_code(boost::system::errc::invalid_argument);
    // Lets the service's order of ciphers decide instead of the client's. The call returns the
    // resulting option bits, not a success flag, so there is nothing to check.
    if (!failed) SSL_CTX_set_options(native, SSL_OP_CIPHER_SERVER_PREFERENCE);
    if (!failed) tls->use_certificate_chain_file(options.certificateFile, failed);
    if (!failed) tls->use_private_key_file(options.keyFile, ssl::context::pem, failed);
    // A certificate and a key may each load well and still not belong together; this finds out at
    // the start instead of at the handshakes.
    if (!failed && SSL_CTX_check_private_key(tls->native_handle()) != 1)
        failed = make_error_code(boost::system::errc::invalid_argument);
    if (failed) throw std::runtime_error("The certificate or its key cannot be used");
    return tls;
}

// The tables come first, because a new database has no sessions table to clear. It runs at each
// start and again after the database was set aside.
void prepare(Database& database, Long unixSeconds) {
    createTables(database);
    forgetLapsedSessions(database, unixSeconds);
}

} // namespace

// In this order, so that a service that cannot have its certificate or its port makes no database.
struct Service::Running {
    // Members are built in the order of their declaration below, whatever the order of this list.
    // damageHandler is called while routes is still being built, but its lambda touches the
    // database only when it runs.
    Running(const ServiceOptions& options, Log& log)
        : tls(tlsFor(options)), front(options.host, options.port, tls.get(),
                                      {.deadlines = options.deadlines,
                                       .heldBytes = options.heldBytes,
                                       .trustedProxies = TrustedProxies(options.trustedProxies)},
                                      log),
          database(options.findDatabase ? options.findDatabase() : options.databasePath,
                   {.journalBytes = journalBytesFor(options.storedBytes)}),
          routes(database, options.clock, log, options.threads, options.storedBytes,
                 damageHandler(options, log), options.devicesOwn) {}

    Routes::DamageHandler damageHandler(const ServiceOptions& options, Log& log) {
        if (!options.startedAnew) return {};
        // The clock and the callback are copied, since the options may be gone by the time this
        // runs; the log is held by reference and must outlive the service.
        return [this, clock = options.clock, told = options.startedAnew, &log](long generation) {
            const std::optional<std::string> aside = database.startAnew(generation);
            // Without a name nothing was set aside, so there is nothing to prepare or report.
            if (!aside) return;
            log.write("The database is set aside as " + *aside + ", and the service starts anew");
            prepare(database, clock());
            told(*aside);
        };
    }

    // Declared before the front, which holds a bare pointer to it, and therefore destroyed after
    // it.
    std::unique_ptr<boost::asio::ssl::context> tls;
    Front front;
    Database database;
    Routes routes;
};

Service::Service(const ServiceOptions& options, Log& log)
    : running_(std::make_unique<Running>(options, log)) {
    // Before the front starts, so that the first request already finds its tables.
    prepare(running_->database, options.clock());
    // An IPv6 host is bracketed, or its colons would run into the port's.
    const bool ipv6 = options.host.find(':') != std::string::npos;
    address_ = formatted("{0}://{1}{2}{3}:{4}", running_->tls ? "https" : "http", ipv6 ? "[" : "",
                         options.host, ipv6 ? "]" : "", running_->front.port());
    Routes& routes = running_->routes;
    running_->front.start([&routes](const Request& request,
                                    const std::string& address) { return routes.answer(request, address); },
                          options.threads,
                          [&routes](const Request& head, std::size_t bodySize, const std::string& address) {
                              return routes.refusalOfHead(head, bodySize, address);
                          },
                          [&routes](const Request& request) {
                              const std::optional<bool> established = routes.standingOf(request);
                              // No standing at all gives the default rank, without a session; the
                              // value may be read only after this check.
                              if (!established) return Front::Rank{};
                              return Front::Rank{*established ? FairQueue::Standing::established
                                                              : FairQueue::Standing::signedIn,
                                                 std::string(request[wire::sessionHeader])};
                          });
}

// The workers are done before the database that they use goes.
Service::~Service() {
    // Members are destroyed in reverse, routes and database before the front, so without this stop
    // a worker could still call into routes that are gone.
    running_->front.stop();
}

} // namespace morvane::server
