// The player's account, as this device knows it.
#pragma once

#include "platform/services/accounts.h"

namespace morvane {

// Declares the account service, whose private coroutines do the work behind the public Futures. It
// owns neither the link nor the sheet, so both have to outlive it and whatever it has begun.
class ServerLink;
class SignInSheet;

class AccountClient final : public Accounts {
public:
    AccountClient(ServerLink& link, SignInSheet& sheet) : link_(link), sheet_(sheet) {}

    void configure(const ClientIdentity& identity) override;
    Future<std::optional<User>> currentUser() override;
    Future<User> signedInUser() override;
    Future<User> signIn() override;
    Future<> signOut() override;

private:
    Task<std::optional<User>> rememberedUser();
    Task<User> requiredUser();
    Task<> endSession();

    ServerLink& link_;
    SignInSheet& sheet_;
};

} // namespace morvane
