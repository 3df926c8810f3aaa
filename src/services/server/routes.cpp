/*
 * Connects HTTP paths to the functions that carry them out, and turns results, refusals and
 * failures into responses. A request first passes refuseUnmeasuredBody; then its route's handler
 * calls admit, which checks the caller and builds the Call that the operation works on. What a
 * handler throws ends in answerFailure, while an error response that still has no body gets its
 * reason from explainError. Handlers may run on several threads at once, so the last stamp that
 * they share is guarded by a mutex.
 */
#include "services/server/routes.h"

#include "platform/settings.h"
#include "services/secrets.h"
#include "services/server/accounts.h"
#include "services/server/gift_codes.h"
#include "services/server/row_changes.h"
#include "services/server/row_queries.h"
#include "services/server/stored_files.h"

#include <httplib.h>

namespace morvane::server {
namespace {

using httplib::Request;
using httplib::Response;
using Handled = httplib::Server::HandlerResponse;
using enum Routes::Caller;

// A template without a row gives an empty text, not a refusal.
Json announcement(const Call& call) {
    const auto row = call.database.firstRow("SELECT text FROM announcements WHERE template = ?",
                                            {textArgument(call.arguments, "template")});
    return {{"text", row ? textOf(row->at(0)) : ""}};
}

struct Operation {
    const char* path;
    Routes::Caller caller;
    Json (*run)(const Call&);
};

// httplib reads these paths as regular expressions, so the dot in v1.0 is escaped; bare, it would
// match any character there.
constexpr auto operations = std::to_array<Operation>({
    {"/api/announcement", anyone, announcement},
    {"/api/accounts/guest", game, signInGuest},
    {"/api/accounts/register", game, registerAccount},
    {"/api/accounts/sign-in", game, signIn},
    {"/api/accounts/sign-out", player, signOut},
    {"/api/rows/find", player, findRows},
    {"/api/rows/save", player, saveRow},
    {"/api/rows/remove", player, removeRow},
    {"/api/rows/decrement", player, decrementRow},
    {"/api/files/remove", player, removeFile},
    {"/api/v1\\.0/cdk/game/submit-simple", player, redeemGiftCode},
});

void answer(Response& response, const Json& json) {
    response.set_content(wire::text(json), "application/json; charset=utf-8");
}

void refuse(Response& response, int status, std::string_view reason) {
    response.status = status;
    answer(response, {{"error", reason}});
}

// httplib limits only a body whose plain length is announced, and would read any other without end.
Handled refuseUnmeasuredBody(const Request& request, Response& response) {
    // A chunked body announces no length, and a compressed one only its length before it is
    // unpacked, so either header makes the body count as unmeasured.
    const bool measured = request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
                          !request.has_header("Content-Encoding");
    // A POST without Content-Length is refused even when its body is empty.
    if (request.method == "GET" || measured) return Handled::Unhandled;
    refuse(response, 411, "A body needs a Content-Length and no encoding");
    return Handled::Handled;
}

void explainError(const Request& /*request*/, Response& response) {
    // A refusal has already written its own reason as the body, which must not be replaced by a
    // general one.
    if (!response.body.empty()) return;
    const int status = response.status;
    if (status == static_cast<int>(Status::notFound)) return refuse(response, status, "No such path");
    refuse(response, status,
           status == static_cast<int>(Status::tooLarge) ? "The body is too large" : "Bad request");
}

} // namespace

Routes::Routes(httplib::Server& http, Database& database, UnixClock clock, Log& log)
    : database_(database), clock_(std::move(clock)), log_(log) {
    http.set_payload_max_length(largestFile);
    http.set_pre_routing_handler(refuseUnmeasuredBody);
    http.set_error_handler(httplib::Server::Handler(explainError));
    http.set_exception_handler([this](const Request&, Response& response, const std::exception_ptr& failure) {
        answerFailure(response, failure);
    });
    addOperations(http);
    addFiles(http);
}

void Routes::addOperations(httplib::Server& http) {
    for (const Operation& operation : operations)
        http.Post(operation.path, [this, operation](const Request& request, Response& response) {
            // Admission comes before parsing, so an unknown client gets 403 even when its body is
            // not valid JSON.
            Call call = admit(request, operation.caller);
            call.arguments = parseArguments(request.body);
            answer(response, operation.run(call));
        });
}

void Routes::addFiles(httplib::Server& http) {
    http.Post("/api/files/store", [this](const Request& request, Response& response) {
        answer(response, storeFile(admit(request, player), request.get_header_value(wire::fileNameHeader),
                                   request.body));
    });
    // An id that is not exactly 24 lower-case hex digits matches no route and ends as a 404.
    http.Get("/files/([0-9a-f]{24})", [this](const Request& request, Response& response) {
        response.set_content(readFile(admit(request, player), request.matches[1]),
                             "application/octet-stream");
    });
}

Call Routes::admit(const Request& request, Caller caller) {
    const bool fromTheGame =
        request.get_header_value(wire::clientIdHeader) == settings::clientId &&
        secrets::same(request.get_header_value(wire::clientTokenHeader), settings::clientToken);
    require(caller == anyone || fromTheGame, Status::forbidden, "Unknown client");
    const Long now = clock_();
    Call call{database_, now, nextStamp(now), request.get_header_value(wire::sessionHeader)};
    call.address = request.remote_addr;
    // Only for player is userId looked up; an operation open to anyone or game must not count on
    // it.
    if (caller == player) call.userId = userOfSession(database_, call.sessionToken, now);
    return call;
}

// Stamps are in milliseconds and strictly rise, even within one second or when the clock steps
// back: two calls at second 1700 give 1700000 and 1700001, and the first at second 1701 gives
// 1701000.
Long Routes::nextStamp(Long unixSeconds) {
    const std::scoped_lock lock(stamping_);
    lastStamp_ = std::max(lastStamp_ + 1, unixSeconds * 1000);
    return lastStamp_;
}

void Routes::answerFailure(Response& response, const std::exception_ptr& failure) {
    try {
        // Rethrown so that the catch clauses can tell the types apart. Refusal derives from
        // std::exception and so has to be caught first, or refusals would be answered as 500.
        std::rethrow_exception(failure);
    } catch (const Refusal& refusal) {
        if (refusal.retryAfterSeconds() > 0)
            response.set_header("Retry-After", std::to_string(refusal.retryAfterSeconds()));
        refuse(response, refusal.status(), refusal.what());
    } catch (const std::exception& error) {
        // The details go to the log alone; the caller learns just that the service failed.
        log_.write(std::string("The service failed: ") + error.what());
        refuse(response, 500, "The service failed");
    }
}

} // namespace morvane::server
