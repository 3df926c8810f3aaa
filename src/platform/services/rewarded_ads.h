// The rewarded-video ad service. Its callbacks come on the main thread, in a later frame than their cause.
#pragma once

#include "platform/numbers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

struct AdConfig {
    int mediaId = 0;
    std::string mediaName, mediaKey, mediaVersion, channel, clientId;
    bool debugLog = false;
};

/// What the game allows an ad service to learn of the device, and what it reports in place of that.
struct AdPrivacy {
    bool mayUseLocation = false;
    std::optional<std::string> location;
    bool mayReadPhoneState = false;
    std::optional<std::string> imei;
    bool mayReadWifiState = false;
    bool mayWriteExternalStorage = false;
    std::optional<std::string> oaid;
    bool alist = false;
    bool mayUseAndroidId = false;
    std::optional<std::string> customUser;
};

struct AdUserAction {
    int type = 0;
    Long unixMilliseconds = 0;
    int amount = 0;
    int winStatus = 0;
};

/// One video. Destroying it disposes of it: it leaves the screen, and none of its callbacks comes any more.
/// A callback may be left empty.
class RewardedAd {
public:
    struct LoadListener {
        std::function<void()> loaded, cached;
        std::function<void(int code, const std::string& message)> failed;
    };
    struct InteractionListener {
        /// A video either completes or is skipped, and is then closed.
        std::function<void()> shown, completed, skipped, closed;
    };

    virtual ~RewardedAd() = default;

    virtual void load(LoadListener listener) = 0;
    /// Does nothing before the ad has loaded.
    virtual void show(InteractionListener listener) = 0;
};

class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    /// The service is ready a frame later.
    virtual void initialise(const AdConfig& config, const AdPrivacy& privacy) = 0;
    virtual bool initialised() const = 0;
    virtual void reportActions(const std::vector<AdUserAction>& actions) = 0;
    /// Asks the player for those device permissions that the service needs and lacks.
    virtual void requestPermissions() = 0;
    virtual std::unique_ptr<RewardedAd> makeAd(int adSpaceId) = 0;
};

} // namespace morvane
