/*
 * Redeems a gift code for the signed-in caller. Client, signature, time and character are checked
 * first, then the code is looked up, and last the code and the player are inserted together, which
 * decides whether this is a first use. Each step refuses by throwing, so nothing is written before
 * the checks have passed.
 */
#include "services/server/operations/gift_codes.h"

#include "platform/settings.h"
#include "platform/sha1.h"
#include "services/server/policy/limits.h"

namespace morvane::server {
namespace {

// The signature holds no secret; it is the session that proves who is asking.
void checkRequest(const Call& call) {
    const std::string clientId = textArgument(call.arguments, "client_id");
    const Long sentAt = integerArgument(call.arguments, "timestamp");
    // The signature covers time, nonce and client id, joined in this order without separators;
    // another order gives another hash.
    const std::string signedText =
        std::to_string(sentAt) + textArgument(call.arguments, "nonce_str") + clientId;
    require(clientId == settings::clientId, Status::forbidden, "Unknown client");
    require(textArgument(call.arguments, "sign") == sha1Hex(signedText), Status::forbidden,
            "Wrong signature");
    require(sentAt >= call.unixSeconds - clockToleranceSeconds &&
                sentAt <= call.unixSeconds + clockToleranceSeconds,
            Status::forbidden, "The time stamp is not of now");
    require(textArgument(call.arguments, "character_id") == call.userId, Status::forbidden,
            "The character is not the caller");
}

} // namespace

Json redeemGiftCode(const Call& call) {
    checkRequest(call);
    const std::string code = textArgument(call.arguments, "gift_code");
    const auto gift = call.database.firstRow("SELECT activityId FROM giftCodes WHERE code = ?", {code});
    require(gift.has_value(), Status::notFound, "No such code");
    // An ignored insert returns no row, so one statement both tests for an earlier use and records
    // this one. A separate look beforehand could let two crossing requests both pass.
    const auto first = call.database.firstRow("INSERT OR IGNORE INTO redemptions VALUES (?, ?) RETURNING 1",
                                              {code, call.userId});
    require(first.has_value(), Status::conflict, "The code has been used");
    return {{"activity_id", textOf(gift->at(0))}};
}

} // namespace morvane::server
