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

/// The service inside the game, as the client reaches it.
class EmbeddedService {
public:
    virtual ~EmbeddedService() = default;
    /// Where it answers; "" while it is not running.
    virtual std::string address() const = 0;
    /// Why it is not running, in a line for the sign-in sheet; "" while it runs.
    virtual std::string trouble() const = 0;
    /// The same, as the player is told once the game is under way; "" while it runs.
    virtual std::string notice() const = 0;
    /// Starts it, unless it runs: what stopped it, a full disk say, may be gone.
    virtual void tryAgain() = 0;
};

/// A service that runs elsewhere, or none.
class FixedService final : public EmbeddedService {
public:
    explicit FixedService(std::string address) : address_(std::move(address)) {}
    std::string address() const override { return address_; }
    std::string trouble() const override { return ""; }
    std::string notice() const override { return ""; }
    void tryAgain() override {}

private:
    std::string address_;
};

class ServerLink final : public Component, public Web {
public:
    /// `embedded` is where an identity without a server address leads; it must outlive the link.
    ServerLink(Scene& scene, HttpClient& transport, EmbeddedService& embedded);

    void configure(const ClientIdentity& identity);
    AccountFile& account();
    /// Starts the service inside the game again, when it is the one that the player reaches and it is down.
    void reviveEmbedded();
    /// Why the service inside the game, when it is the one that the player reaches, is not running; "" when
    /// it runs or another is reached.
    std::string embeddedTrouble() const;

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

    /// What a sign-in as this device's guest sends: its key, and the user id that the device knows it by.
    /// `again` asks only for a guest whom the service has lost (see signedInAgain()).
    wire::Json guestArguments(bool again = false);
    /// Tells the player, once the game scene shows, when the answer to a guest's sign-in says that the
    /// service had lost the account and made it again.
    void tellIfMadeAgain(const wire::Json& answer);
    static const std::string_view guestMadeAgain;

    /// Runs a task now, whether or not anybody awaits its result.
    template <class T>
    Future<T> begin(Task<T> task) {
        Future<T> result;
        launch(settle(std::move(task), result));
        return result;
    }

private:
    Task<HttpResponse> exchange(HttpRequest request);
    /// Whether a request refused for its session may go again with the player's: where another session has
    /// been opened since it was sent, or where this signs the device's guest in again, under the same user
    /// id, because the service inside the game has lost the account.
    Task<bool> signedInAgain(const HttpRequest& refused);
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
    EmbeddedService& embedded_;
    ClientIdentity identity_;
    std::optional<AccountFile> account_;
};

} // namespace morvane
