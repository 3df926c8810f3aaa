// The signed request that redeems a gift code.
#pragma once

#include "platform/numbers.h"

#include <string>

namespace morvane {

struct GiftRequest {
    std::string _clientId, _giftCode, _characterId, nonceStr;
    Long timestamp = 0; ///< Unix seconds.

    static std::string url();
    /// Compact JSON, with the keys in the order that the service documents.
    std::string body() const;
};

/// Five capitals or digits. They do not come from the game's generator, whose draws belong to the rules.
std::string getRandStr();
/// The service expects exactly this, though it holds no secret and does not cover the code.
std::string MakeSign(const std::string& timestamp, const std::string& nonceStr, const std::string& clientId);

} // namespace morvane
