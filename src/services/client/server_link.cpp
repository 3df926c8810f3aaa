#include "services/client/server_link.h"

#include "platform/text.h"

namespace morvane {
namespace {

/// Over TLS, or to this machine.
bool isPrivate(std::string_view url) {
    constexpr std::string_view plain = "http://";
    if (!url.starts_with(plain)) return url.starts_with("https://");
    url.remove_prefix(plain.size());
    const std::string_view authority = url.substr(0, url.find('/'));
    return authority.find('@') == std::string_view::npos &&
           wire::isLoopback(authority.substr(0, authority.find(':')));
}

/// A busy service is asked again this many times at most, waiting as long as it says, but no longer than
/// `longestBusyWait` each time: a player who signs in into a crowd gets a few more turns, and waits a few
/// seconds more at most before being told.
constexpr int retriesWhenBusy = 3;
constexpr int longestBusyWait = 5;

Until afterSeconds(int seconds) {
    return Until([left = f32(seconds)]() mutable {
        left -= stepSeconds;
        return left <= 0;
    });
}

Until answeredWithin(const Future<HttpResponse>& answer, int seconds) {
    return Until([answer, left = f32(seconds)]() mutable {
        left -= stepSeconds;
        return answer.settled() || left <= 0;
    });
}

} // namespace

const std::string_view ServerLink::guestMadeAgain =
    "游戏内置服务的数据库里已没有你的账号，已按本机记住的游客身份重新建立，用户ID不变。"
    "只保存在那个数据库里的排行榜记录和云存档已经丢失。";

ServerLink::ServerLink(Scene& scene, HttpClient& transport, EmbeddedService& embedded)
    : Component(scene, "ServerLink"), transport_(transport), embedded_(embedded) {
    if (const std::string notice = embedded_.notice(); !notice.empty()) engine().notices.push_back(notice);
}

// Once it runs, the player is no longer to be told that it does not.
void ServerLink::reviveEmbedded() {
    const std::string notice = embedded_.notice();
    if (!identity_.serverAddress.empty() || notice.empty()) return;
    embedded_.tryAgain();
    if (embedded_.notice().empty()) std::erase(engine().notices, notice);
}

std::string ServerLink::embeddedTrouble() const {
    return identity_.serverAddress.empty() ? embedded_.trouble() : "";
}

void ServerLink::configure(const ClientIdentity& identity) {
    if (identity.serverAddress != identity_.serverAddress) account_.reset();
    identity_ = identity;
}

AccountFile& ServerLink::account() {
    if (account_) return *account_;
    account_.emplace(engine().files, engine().log, engine().dataFolder, identity_.serverAddress);
    if (!account_->notice().empty()) engine().notices.push_back(account_->notice());
    return *account_;
}

Future<HttpResponse> ServerLink::get(const std::string& url) {
    return begin(exchange(requestTo(url)));
}

Future<HttpResponse> ServerLink::post(const std::string& url, const std::string& contentType,
                                      std::string body) {
    HttpRequest request = requestTo(url);
    request.headers["Content-Type"] = contentType;
    request.body = std::move(body);
    return begin(exchange(std::move(request)));
}

Task<wire::Json> ServerLink::call(const std::string& url, const wire::Json& arguments, Waiting waiting) {
    return call(requestTo(url, arguments), std::move(waiting));
}

// A 503 changes nothing, so asking again is safe.
Task<wire::Json> ServerLink::call(HttpRequest request, Waiting waiting) {
    HttpResponse response = co_await exchange(request);
    for (int retry = 0; retry < retriesWhenBusy && response.status == 503 && response.retryAfterSeconds > 0;
         ++retry) {
        const int seconds = std::min(response.retryAfterSeconds, longestBusyWait);
        if (waiting) waiting(seconds);
        co_await afterSeconds(seconds);
        response = co_await exchange(request);
    }
    auto answer = wire::Json::parse(response.body, nullptr, false);
    if (!answer.is_object())
        throw ServiceError(ServiceError::badAnswer,
                           formatted("The answer ({0}) is no JSON object", response.status));
    if (response.succeeded()) co_return answer;
    const std::string reason = answer.value("error", "No reason");
    if (reason == wire::notSignedIn) {
        if (co_await signedInAgain(request)) {
            request.headers[wire::sessionHeader] = account().player()->token;
            co_return co_await call(std::move(request), std::move(waiting));
        }
        forgetSessionOf(request);
    }
    throw ServiceError(response.status, formatted("The server refused ({0}): {1}", response.status, reason));
}

wire::Json ServerLink::guestArguments(bool again) {
    wire::Json arguments{{"guestKey", account().guestKey()}};
    if (!account().guestUserId().empty()) arguments["userId"] = account().guestUserId();
    if (again) arguments["again"] = true;
    return arguments;
}

void ServerLink::tellIfMadeAgain(const wire::Json& answer) {
    if (answer.value("madeAgain", false)) engine().notices.emplace_back(guestMadeAgain);
}

// Only the service inside the game, and only for this device's guest: it is all that the device has lost with
// a database that was emptied or lost the end of its journal. A session that has merely lapsed, or a service
// that still knows the guest, opens no new one, and the player signs in anew. Requests that were refused
// together go on with the one session that the first of them opened.
Task<bool> ServerLink::signedInAgain(const HttpRequest& refused) {
    const auto sent = refused.headers.find(wire::sessionHeader);
    const std::optional<SignedIn> player = account().player();
    if (!player || sent == refused.headers.end()) co_return false;
    if (sent->second != player->token) co_return true;
    if (!identity_.serverAddress.empty() || player->userId != account().guestUserId()) co_return false;
    HttpRequest again = requestTo("/api/accounts/guest", guestArguments(true));
    again.headers.erase(wire::sessionHeader);
    wire::Json answer;
    try {
        answer = co_await call(std::move(again));
    } catch (const std::exception& error) {
        log(formatted("The guest is not made again: {0}", error.what()));
        co_return false;
    }
    if (answer.value("userId", "") != player->userId || !answer.contains("token")) co_return false;
    account().remember({player->userId, answer.at("token"), player->minor}, true);
    tellIfMadeAgain(answer);
    co_return true;
}

HttpRequest ServerLink::requestTo(const std::string& url) {
    std::string server = identity_.serverAddress.empty() ? embedded_.address() : identity_.serverAddress;
    if (server.ends_with('/')) server.pop_back();
    HttpRequest request{url.starts_with('/') ? server + url : url};
    if (!request.url.starts_with(server + "/")) return request;
    request.headers = {{wire::clientIdHeader, identity_.clientId},
                       {wire::clientTokenHeader, identity_.clientToken}};
    if (const auto& player = account().player()) request.headers[wire::sessionHeader] = player->token;
    return request;
}

HttpRequest ServerLink::requestTo(const std::string& url, const wire::Json& arguments) {
    HttpRequest request = requestTo(url);
    request.headers["Content-Type"] = "application/json";
    request.body = wire::text(arguments);
    return request;
}

Task<HttpResponse> ServerLink::exchange(HttpRequest request) {
    if (request.url.starts_with('/'))
        throw ServiceError(ServiceError::unreachable, "The service inside the game is not running");
    if (!isPrivate(request.url))
        throw ServiceError(ServiceError::unreachable, "The address is neither https nor on this machine");
    const Future<HttpResponse> answer = transport_.send(request);
    Until over = answeredWithin(answer, request.timeoutSeconds);
    co_await over;
    if (!answer.settled()) throw ServiceError(ServiceError::unreachable, "The server did not answer in time");
    co_return answer.await_resume();
}

// A token that the server no longer knows would fail for ever; without it the next start asks for a sign-in.
void ServerLink::forgetSessionOf(const HttpRequest& request) {
    const auto sent = request.headers.find(wire::sessionHeader);
    const auto& player = account().player();
    if (player && sent != request.headers.end() && sent->second == player->token) account().forget();
}

} // namespace morvane
