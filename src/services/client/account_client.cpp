/*
 * Answers who is signed in from the account file alone, and leaves signing in to the sheet; of the
 * calls here only a sign-out sends a request itself.
 */
#include "services/client/account_client.h"

#include "services/client/server_link.h"
#include "services/client/sign_in_sheet.h"

namespace morvane {

void AccountClient::configure(const ClientIdentity& identity) {
    link_.configure(identity);
}

Future<std::optional<User>> AccountClient::currentUser() {
    return link_.begin(rememberedUser());
}

Future<User> AccountClient::signedInUser() {
    return link_.begin(requiredUser());
}

Future<User> AccountClient::signIn() {
    return sheet_.open();
}

Future<> AccountClient::signOut() {
    return link_.begin(endSession());
}

Task<std::optional<User>> AccountClient::rememberedUser() {
    const auto& player = link_.account().player();
    if (!player) co_return std::nullopt;
    User user{player->userId};
    co_return user;
}

Task<User> AccountClient::requiredUser() {
    const std::optional<User> user = co_await rememberedUser();
    if (!user) throw ServiceError(401, std::string(wire::notSignedIn));
    co_return *user;
}

Task<> AccountClient::endSession() {
    // Built before forget(), because requestTo() copies the session token into the headers;
    // afterwards there would be none left to revoke.
    HttpRequest revocation = link_.requestTo("/api/accounts/sign-out", wire::Json::object());
    // Well below the default of 15, so a silent server holds up the sign-out only briefly.
    revocation.timeoutSeconds = 2;
    link_.account().forget();
    try {
        co_await link_.call(revocation);
    } catch (const ServiceError&) {
        // The only copy of the token is gone, so the player is signed out even if the server never hears.
    }
}

} // namespace morvane
