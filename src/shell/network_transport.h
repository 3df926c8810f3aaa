// The services' transport, over Qt Network.
#pragma once

#include "services/client/http_client.h"

#include <memory>

class QNetworkAccessManager;

namespace morvane {

class NetworkTransport final : public HttpClient {
public:
    NetworkTransport();
    ~NetworkTransport() override;

    Future<HttpResponse> send(const HttpRequest& request) override;

private:
    std::unique_ptr<QNetworkAccessManager> network_; ///< Made for the first request, not at start-up.
};

} // namespace morvane
