#include "services/server/service.h"

#include "platform/text.h"
#include "services/server/accounts.h"
#include "services/server/front.h"
#include "services/server/http_server.h"
#include "services/server/routes.h"
#include "services/server/schema.h"

namespace morvane::server {

// In this order, so that a service that cannot have its certificate or its port makes no database.
struct Service::Running {
    Running(const ServiceOptions& options, Log& log)
        : http(options), front(options.host, options.port, http.tls()), database(options.databasePath),
          routes(http, database, options.clock, log) {}

    HttpServer http;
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
    address_ = formatted("{0}://{1}{2}{3}:{4}", running_->http.tls() ? "https" : "http", ipv6 ? "[" : "",
                         options.host, ipv6 ? "]" : "", running_->front.port());
    running_->front.start(
        [&http = running_->http](const std::string& request, const std::string& address) {
            return http.answer(request, address);
        },
        options.threads);
}

// The workers are done before the database that they use goes.
Service::~Service() {
    running_->front.stop();
}

} // namespace morvane::server
