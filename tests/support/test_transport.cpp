/*
 * Answers the client's HTTP requests for a test. send() records the request, lets the
 * TestService's condition decide what the client meets, and in all cases but silence settles the
 * future before it returns; fetch() does the real exchange and blocks the thread meanwhile. The
 * installer hands the game this transport together with the object that tells the service's
 * address.
 */
#include "support/test_transport.h"

#include "services/client/service_client.h"
#include "support/test_service.h"

#include <httplib.h>

#include <cstdlib>

namespace morvane {

Future<HttpResponse> TestTransport::send(const HttpRequest& request) {
    using enum TestService::Condition;
    // Recorded before anything can refuse it, so a count of `sent` includes failed and hanging
    // requests.
    sent.push_back(request);
    Future<HttpResponse> answer;
    // Asked once per request, because reachesService() uses up one of requestsBeforeStopping.
    const auto condition = reachesService() ? service->condition : stopped;
    // Nothing will settle this future; giving up is left to the caller.
    if (condition == hanging) return answer;

    std::optional<HttpResponse> response;
    if (condition == garbage) response = HttpResponse{200, "<html>\xFF\xFE Welcome to the hotel's network"};
    if (condition == up && service->busyAnswers > 0) {
        --service->busyAnswers;
        response = HttpResponse{503, R"({"error":"Too many sign-ins at once; try again in a moment"})", 1};
    } else if (condition == up) {
        // Set before the request goes out, so the service handles it at this client's time.
        service->unixSeconds = clock_.unixSeconds();
        response = fetch(request);
    }
    if (response && response->body.size() > largestAnswer)
        answer.reject(std::make_exception_ptr(
            ServiceError(ServiceError::badAnswer, "The answer is larger than 16 MiB")));
    else if (response)
        answer.resolve(*response);
    else
        answer.reject(std::make_exception_ptr(ServiceError(ServiceError::unreachable, "Connection refused")));
    return answer;
}

std::function<Services&(Scene&)> TestTransport::installer() {
    return [this](Scene& scene) -> Services& { return installServiceClient(scene, *this, reached_); };
}

std::string TestTransport::Reached::address() const {
    if (!transport_.downFor.empty()) return "";
    return transport_.service ? transport_.service->address() : "http://127.0.0.1:1";
}

bool TestTransport::reachesService() {
    // A limit of 2 lets two requests pass, at 2 and at 1; the third finds 0, and later ones find
    // negative numbers.
    return service && (!service->requestsBeforeStopping || (*service->requestsBeforeStopping)-- > 0);
}

std::optional<HttpResponse> fetch(const HttpRequest& request) {
    // The search starts behind the two slashes of the scheme, so the first slash found begins the
    // path, and what precedes it names the server.
    const std::size_t pathStart = request.url.find('/', std::string_view("http://").size());
    httplib::Client client(request.url.substr(0, pathStart));
    client.set_tcp_nodelay(true);
    client.set_connection_timeout(request.timeoutSeconds);
    client.set_read_timeout(request.timeoutSeconds);
    const std::string path = request.url.substr(pathStart);
    const httplib::Headers headers(request.headers.begin(), request.headers.end());
    const httplib::Result result =
        request.body ? client.Post(path, headers, *request.body, "") : client.Get(path, headers);
    if (!result) return std::nullopt;
    const std::string retryAfter = result->get_header_value("Retry-After");
    // A missing Retry-After gives 0, as does one in the form of a date, which strtol() cannot read
    // as a number.
    return HttpResponse{result->status, result->body,
                        retryAfter.empty() ? 0
                                           : static_cast<int>(std::strtol(retryAfter.c_str(), nullptr, 10))};
}

} // namespace morvane
