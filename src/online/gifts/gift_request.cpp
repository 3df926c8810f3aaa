/*
 * Builds the address and JSON body of the request that redeems a gift code. body() signs the same
 * timestamp, nonce and client id that it sends, so these must be filled in first.
 */
#include "online/gifts/gift_request.h"

#include "platform/settings.h"
#include "platform/sha1.h"

#include <nlohmann/json.hpp>

#include <random>

namespace morvane {

std::string GiftRequest::url() {
    return std::string(settings::giftCodeAddress) + "/api/v1.0/cdk/game/submit-simple";
}

std::string GiftRequest::body() const {
    // ordered_json keeps the keys as written here, where plain json would sort them. The timestamp
    // is signed as decimal text but sent as a number.
    const nlohmann::ordered_json request{
        {"client_id", _clientId},
        {"gift_code", _giftCode},
        {"character_id", _characterId},
        {"nonce_str", nonceStr},
        {"sign", MakeSign(std::to_string(timestamp), nonceStr, _clientId)},
        {"timestamp", timestamp},
    };
    return request.dump();
}

std::string getRandStr() {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    // Both bounds are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    std::string text(5, ' ');
    for (char& character : text) character = alphabet[letter(source)];
    return text;
}

std::string MakeSign(const std::string& timestamp, const std::string& nonceStr, const std::string& clientId) {
    return sha1Hex(timestamp + nonceStr + clientId);
}

} // namespace morvane
