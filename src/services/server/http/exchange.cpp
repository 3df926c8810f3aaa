/*
 * Builds a refusal as an HTTP/1.1 response (Beast writes that version as 11) with a JSON body; no
 * Content-Length is set here.
 */
#include "services/server/http/exchange.h"

#include "services/wire.h"

namespace morvane::server {

namespace http = boost::beast::http;

Answer refusalAnswer(int status, std::string_view reason, int retryAfterSeconds) {
    Answer answer(static_cast<http::status>(status), 11);
    answer.set(http::field::content_type, "application/json; charset=utf-8");
    if (retryAfterSeconds > 0) answer.set(http::field::retry_after, std::to_string(retryAfterSeconds));
    answer.body() = wire::text(wire::Json{{"error", reason}});
    return answer;
}

} // namespace morvane::server
