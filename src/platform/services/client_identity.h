// Who the game is to the platform services, and where they are.
#pragma once

#include "platform/settings.h"

#include <string>

namespace morvane {

/// As constructed, it holds the compiled-in settings.
struct ClientIdentity {
    std::string clientId{settings::clientId};
    std::string clientToken{settings::clientToken};
    std::string serverAddress{settings::serverAddress}; ///< Empty for the service inside the game.
};

} // namespace morvane
