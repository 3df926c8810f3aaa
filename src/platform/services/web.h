// Plain HTTP requests, for gift codes and for fetching a stored file. A URL that is only a path goes to the
// backend's server, which alone is told who is signed in.
#pragma once

#include "platform/task.h"

#include <cstddef>
#include <string>

namespace morvane {

struct HttpResponse {
    int status = 0;
    std::string body;
    /// How long the server asks to be left before the request comes again, from `Retry-After`; 0 when it
    /// says nothing, or gives a date.
    int retryAfterSeconds = 0;

    bool succeeded() const { return status >= 200 && status <= 299; }
};

/// No answer is larger: the transport cuts it off there.
inline constexpr std::size_t largestAnswer = std::size_t{16} << 20;

/// An error status is an answer like any other; only getting no answer fails, with a ServiceError, and an
/// answer over `largestAnswer` fails with ServiceError::badAnswer.
class Web {
public:
    virtual ~Web() = default;

    virtual Future<HttpResponse> get(const std::string& url) = 0;
    virtual Future<HttpResponse> post(const std::string& url, const std::string& contentType,
                                      std::string body) = 0;
};

} // namespace morvane
