// The world-boss panel's evening: the two siege boards, and one claim a day for each boss that was fought.
#pragma once

#include "platform/component.h"
#include "worldboss/bosses.h"
#include "worldboss/siege_board.h"

#include <array>

namespace morvane {

class WorldBoss final : public Component {
public:
    explicit WorldBoss(Scene& scene) : Component(scene, "WorldBoss", 0.7f) {}

    void expose(Exposer& ui) override;
    void start() override;
    void update() override;

    // `x` is the number of a boss.
    void openGongJianBang(int x);
    void getReward(int x);

    /// Gives back the claims on a new day.
    void refreshRewardCnt();

    SiegeBoard cloneBoard{SiegeBoard::clone}, sharedBoard{SiegeBoard::shared};

private:
    /// Empty when the claim may be made. It allows for the resets of a new day that have not run yet.
    std::string_view refusal(int boss) const;
    /// The backpack's part of that.
    static std::string_view noRoom(int boss);
    /// Shows as switched off each try and claim that a tap could only refuse.
    void showRefusals();
    Task<> claim(int boss);
    // Each says whether it has paid.
    Task<bool> claimClone();
    Task<bool> claimShared();
    bool claimKill(const Ranking& byDamage);

    Label datesText_, cloneStatusText_, sharedStatusText_;
    // By boss, each shown while a tap on it could only bring a refusal: at the wrong hour, outside the
    // event's dates, once the day's try or claim has been made.
    std::array<Node, sharedBoss + 1> tryRefused_, claimRefused_;
    std::array<bool, sharedBoss + 1> waiting_{}; ///< By boss: its claim waits for the backend.
};

} // namespace morvane
