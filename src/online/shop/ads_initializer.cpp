/*
 * Hands the ad service its configuration and privacy answers, and then reports three actions to
 * it. The service is initialised before anything is reported.
 */
#include "online/shop/ads_initializer.h"

#include "platform/engine.h"
#include "platform/services.h"

namespace morvane {
namespace {

AdConfig adConfig() {
    return {.mediaId = settings::adMediaId,
            .mediaName = "Morvane",
            .mediaKey = std::string(settings::adMediaKey),
            .mediaVersion = "1",
            .channel = std::string(settings::adChannel),
            .clientId = std::string(settings::clientId),
            .debugLog = true};
}

// Location is refused and none is supplied in its place, while phone state, Wi-Fi state, external
// storage and the Android id are allowed.
AdPrivacy privacyAnswers() {
    return {.mayUseLocation = false,
            .location = std::nullopt,
            .mayReadPhoneState = true,
            .imei = "",
            .mayReadWifiState = true,
            .mayWriteExternalStorage = true,
            .oaid = std::nullopt,
            .alist = true,
            .mayUseAndroidId = true,
            .customUser = std::nullopt};
}

} // namespace

// The same three actions are reported at every start, whatever the player has done.
void AdsInitializer::initADS() {
    services().ads.initialise(adConfig(), privacyAnswers());
    // The clock counts seconds and the factor makes them milliseconds: 5 becomes 5000. All three
    // actions share this one time.
    const Long time = engine().clock.unixSeconds() * 1000;
    services().ads.reportActions({{0, time, 0, 0}, {1, time, 1000, 1}, {2, time, 2000, 0}});
}

} // namespace morvane
