// The transport under the services' client. The shell and the tests each have their own.
#pragma once

#include "platform/services/web.h"

#include <map>
#include <string>

namespace morvane {

struct HttpRequest {
    std::string url;
    std::map<std::string, std::string> headers;
    std::optional<std::string> body; ///< With a body the request is a POST, and without one a GET.
    int timeoutSeconds = 15;         ///< After this nobody waits for the answer.
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Verifies the certificate of an https URL, and follows no redirect. Fails when no answer comes.
    virtual Future<HttpResponse> send(const HttpRequest& request) = 0;
};

} // namespace morvane
