// The sheet on which a player signs in: as this device's guest, or by name and password. It stays open until
// one try succeeds or the player cancels.
#pragma once

#include "platform/component.h"
#include "platform/services/accounts.h"

#include <nlohmann/json_fwd.hpp>

namespace morvane {

class ServerLink;

class SignInSheet final : public Component {
public:
    SignInSheet(Scene& scene, ServerLink& link);
    void expose(Exposer& ui) override;

    Future<User> open();

private:
    enum class Way { guest, signIn, signUp };

    void submit(Way way);
    Task<> attempt(Way way);
    Task<User> signInBy(Way way);
    Task<nlohmann::json> ask(Way way);
    void cancel();
    void close();

    ServerLink& link_;
    Future<User> result_;
    Node sheet_, busy_;
    Node minor_; ///< The tick in the box for being under 18.
    InputField name_, password_;
    Label message_;
    Label waiting_; ///< While the service is too busy, and the sheet waits to try again.
    bool toldOfAccount_ = false;
};

} // namespace morvane
