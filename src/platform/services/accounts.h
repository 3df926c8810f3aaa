// The player's account at the platform.
#pragma once

#include "platform/services/client_identity.h"
#include "platform/task.h"

#include <optional>
#include <string>

namespace morvane {

struct User {
    std::string objectId; ///< The backend's `userId`.
};

class Accounts {
public:
    virtual ~Accounts() = default;

    virtual void configure(const ClientIdentity& identity) = 0;

    /// The user whom this device remembers, if any. It needs no server.
    virtual Future<std::optional<User>> currentUser() = 0;
    /// The same for work that cannot go on without one: it fails when nobody is signed in.
    virtual Future<User> signedInUser() = 0;

    /// Shows the sign-in sheet until the player is signed in, or cancels (ServiceError::signInCancelled).
    virtual Future<User> signIn() = 0;
    /// The device has forgotten the user when this returns, whether or not the answer is awaited.
    virtual Future<> signOut() = 0;
};

} // namespace morvane
