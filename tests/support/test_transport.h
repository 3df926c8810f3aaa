// The transport of tests. It asks a TestService over real HTTP and has the answer before it returns, so how
// many frames a request takes never depends on the machine. Without a service every request fails.
#pragma once

#include "platform/engine.h"
#include "services/client/http_client.h"

#include <vector>

namespace morvane {

class TestService;

class TestTransport final : public HttpClient {
public:
    TestTransport(const Clock& clock, TestService* service) : service(service), clock_(clock) {}

    Future<HttpResponse> send(const HttpRequest& request) override;
    /// For Device::installServices.
    std::function<Services&(Scene&)> installer();

    TestService* service;
    std::vector<HttpRequest> sent;

private:
    bool reachesService();

    const Clock& clock_;
};

/// One request to an http URL; nothing when no answer comes in the request's time.
std::optional<HttpResponse> fetch(const HttpRequest& request);

} // namespace morvane
