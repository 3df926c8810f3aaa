// What each activity of the gift-code service pays. The game keeps no list of those it has paid: it is the
// service that lets a code be used only once.
#pragma once

#include "rules/items/reward.h"

#include <optional>

namespace morvane {

struct VipLevel {
    Long dailyStarStones;
    float sweeps, materials, cultivation, expedition, attributes;
};

/// The values that a gift sets outright, downwards too.
struct Overrides {
    std::optional<VipLevel> vip{};
    std::optional<Amount> balance{};
    std::optional<Long> realmLevel{};
    std::optional<Long> petQuality{}; ///< Wasted on a player who has no pet yet.
    bool noAds = false;
    bool sweepAll = false;
};

struct Gift {
    int row; ///< From 1; its activity id is the setting of that number.
    Reward reward{};
    Overrides sets{};
    bool marksVip = false;
    std::string_view text = "领取成功\n";
    std::string_view logLine{};

    /// Changes the live record, and does not save it.
    void grant() const;
};

/// Null for an activity that the game does not know.
const Gift* findGift(std::string_view activityId);

} // namespace morvane
