#include "services/server/service.h"

#include "platform/text.h"
#include "services/server/routes.h"
#include "services/server/schema.h"

#include <httplib.h>

#include <future>

namespace morvane::server {
namespace {

std::unique_ptr<httplib::Server> makeServer(const ServiceOptions& options) {
    if (options.certificateFile.empty()) {
        if (wire::isLoopback(options.host)) return std::make_unique<httplib::Server>();
        throw std::runtime_error("Serving beyond this machine needs a certificate and its key");
    }
    auto server =
        std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.keyFile.c_str());
    if (!server->is_valid()) throw std::runtime_error("The certificate or its key cannot be used");
    return server;
}

// httplib polls a connection that it keeps alive, so each is closed after its one request.
void tune(httplib::Server& http, int threads) {
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(2);
    http.set_tcp_nodelay(true);
    http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
}

// httplib's own options would let a second service share the port unnoticed, and its queue of five waiting
// connections drops those of a crowd.
int bindPort(httplib::Server& http, const ServiceOptions& options) {
    const auto listener = std::make_shared<int>(-1);
    http.set_socket_options([listener](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listener = socket;
    });
    int port = options.port;
    const bool bound =
        port == 0 ? (port = http.bind_to_any_port(options.host)) > 0 : http.bind_to_port(options.host, port);
    if (!bound || ::listen(*listener, SOMAXCONN) != 0)
        throw std::runtime_error(formatted("Cannot listen on {0}:{1}", options.host, options.port));
    return port;
}

} // namespace

struct Service::Running {
    Running(const ServiceOptions& options, Log& log)
        : http(makeServer(options)), database(options.databasePath),
          routes(*http, database, options.clock, log) {}

    std::unique_ptr<httplib::Server> http;
    Database database;
    Routes routes;
    std::future<bool> listening;
};

Service::Service(const ServiceOptions& options, Log& log)
    : running_(std::make_unique<Running>(options, log)) {
    httplib::Server& http = *running_->http;
    createTables(running_->database);
    tune(http, options.threads);
    const int port = bindPort(http, options);
    address_ =
        formatted("{0}://{1}:{2}", options.certificateFile.empty() ? "http" : "https", options.host, port);
    running_->listening = std::async(std::launch::async, [&http] { return http.listen_after_bind(); });
}

// A stop that comes before the server has begun to listen would be lost.
Service::~Service() {
    constexpr std::chrono::milliseconds moment(1);
    while (!running_->http->is_running())
        if (running_->listening.wait_for(moment) == std::future_status::ready) return;
    running_->http->stop();
    running_->listening.wait();
}

} // namespace morvane::server
