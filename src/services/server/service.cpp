#include "services/server/service.h"

#include "services/server/accounts.h"
#include "services/server/http_server.h"
#include "services/server/routes.h"
#include "services/server/schema.h"

#include <future>

namespace morvane::server {

struct Service::Running {
    Running(const ServiceOptions& options, Log& log)
        : http(options), database(options.databasePath), routes(http, database, options.clock, log) {}

    HttpServer http;
    Database database;
    Routes routes;
    std::future<bool> listening;
};

Service::Service(const ServiceOptions& options, Log& log)
    : running_(std::make_unique<Running>(options, log)) {
    HttpServer& http = running_->http;
    createTables(running_->database);
    forgetLapsedSessions(running_->database, options.clock());
    address_ = http.bind(options.host, options.port);
    running_->listening = std::async(std::launch::async, [&http] { return http.listen_after_bind(); });
}

// A stop that comes before the server has begun to listen would be lost.
Service::~Service() {
    constexpr std::chrono::milliseconds moment(1);
    while (!running_->http.is_running())
        if (running_->listening.wait_for(moment) == std::future_status::ready) return;
    running_->http.stop();
    running_->listening.wait();
}

} // namespace morvane::server
