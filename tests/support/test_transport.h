// The transport of tests. It asks a TestService over real HTTP and has the answer before it returns, so how
// many frames a request takes never depends on the machine. Without a service every request fails.
#pragma once

#include "platform/engine.h"
#include "services/client/http_client.h"
#include "services/client/server_link.h"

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
    /// While this is not "", the service acts as the game's own when it cannot start, and this says why. A
    /// try to start it again succeeds once `causeGone` is set.
    std::string downFor;
    bool causeGone = false;

private:
    /// The test's service, as the game's own is reached.
    class Reached final : public EmbeddedService {
    public:
        explicit Reached(TestTransport& transport) : transport_(transport) {}
        std::string address() const override;
        std::string trouble() const override { return transport_.downFor; }
        std::string notice() const override { return transport_.downFor; }
        void tryAgain() override {
            if (transport_.causeGone) transport_.downFor.clear();
        }

    private:
        TestTransport& transport_;
    };

    bool reachesService();

    const Clock& clock_;
    Reached reached_{*this};
};

/// One request to an http URL; nothing when no answer comes in the request's time.
std::optional<HttpResponse> fetch(const HttpRequest& request);

} // namespace morvane
