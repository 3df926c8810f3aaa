// The way to the server that all the services share: its address, who is calling, and how long to wait.
#pragma once

#include "platform/scene.h"
#include "platform/services/client_identity.h"
#include "platform/services/service_error.h"
#include "services/client/account_file.h"
#include "services/client/http_client.h"
#include "services/wire.h"

#include <functional>

namespace morvane {

class ServerLink final : public Component, public Web {
public:
    /// `embeddedAddress` is where an identity without a server address leads.
    ServerLink(Scene& scene, HttpClient& transport, std::string embeddedAddress);

    void configure(const ClientIdentity& identity);
    AccountFile& account();

    Future<HttpResponse> get(const std::string& url) override;
    Future<HttpResponse> post(const std::string& url, const std::string& contentType,
                              std::string body) override;

    /// Told, before the client waits to ask again, how many seconds it waits.
    using Waiting = std::function<void(int seconds)>;

    /// Posts JSON and gives the JSON object that is answered. A refusal fails with its status as the code. A
    /// service that is too busy, and says when to come back, is asked again then, a few times.
    Task<wire::Json> call(const std::string& url, const wire::Json& arguments, Waiting waiting = {});
    Task<wire::Json> call(HttpRequest request, Waiting waiting = {});
    /// A request that tells the configured server, and no other, who is calling.
    HttpRequest requestTo(const std::string& url);
    HttpRequest requestTo(const std::string& url, const wire::Json& arguments);

    /// Runs a task now, whether or not anybody awaits its result.
    template <class T>
    Future<T> begin(Task<T> task) {
        Future<T> result;
        launch(settle(std::move(task), result));
        return result;
    }

private:
    Task<HttpResponse> exchange(HttpRequest request);
    void forgetSessionOf(const HttpRequest& request);

    template <class T>
    static Task<> settle(Task<T> task, Future<T> result) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                result.resolve();
            } else {
                result.resolve(co_await task);
            }
        } catch (const wire::Json::exception&) {
            // The parser's own message would quote the answer, which may hold a token.
            result.reject(
                std::make_exception_ptr(ServiceError(ServiceError::badAnswer, "The answer is malformed")));
        } catch (const std::exception&) {
            result.reject(std::current_exception());
        }
    }

    HttpClient& transport_;
    std::string embeddedAddress_;
    ClientIdentity identity_;
    std::optional<AccountFile> account_;
};

} // namespace morvane
