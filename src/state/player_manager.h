// Holds the live record, which every feature reads and changes in place, and brings it up to date when the
// game scene starts.
#pragma once

#include "platform/component.h"
#include "state/records.h"

#include <functional>

namespace morvane {

/// Stamped on the record at every start, and compared with the backend's minimum version.
inline constexpr int clientVersion = 66;
/// The preference that is 1 from when the play-time check has let the player in until logout.
inline constexpr std::string_view playTimeCheckPassedKey = "通过防沉迷";

class PlayerManager final : public Component, public Single<PlayerManager> {
public:
    explicit PlayerManager(Scene& scene) : Component(scene, "PlayerManager") {}

    void expose(Exposer& ui) override;
    void start() override;

    Data::PlayerSaveData player; ///< Blank until the save has been read.
    Node xiuGaiName;             ///< The rename panel.
    Node xinShouShuoMingGo;      ///< The newcomer help.

    std::function<void()> payOfflineEarnings = [] {};

private:
    void showHelpOnce();
    /// Clears yesterday's ad cards.
    void refreshGuangGaoKa();
    /// Pays the daily VIP income.
    void getVipXingShi();
    /// True once a day for each preference key.
    bool claimToday(std::string_view key);
    /// Whether the change of the day `madeAt` has been saved.
    bool keptSince(std::string_view key, DateTime madeAt) const;
    DateTime madeAtUtc(std::string_view key, DateTime local) const;
};

/// The live record.
inline Data::PlayerSaveData& player() {
    return PlayerManager::single->player;
}

/// Whether both fall on the same calendar day.
inline bool IsOneDay(DateTime t1, DateTime t2) {
    return t1.date() == t2.date();
}

/// Whether a daily limit that last renewed on `lastDay` renews `today`: only on a later day, so that neither
/// a clock set back, nor a flight west, nor a clock that flaps renews a day twice.
inline bool isLaterDay(DateTime lastDay, DateTime today) {
    return today.date() > lastDay.date();
}

} // namespace morvane
