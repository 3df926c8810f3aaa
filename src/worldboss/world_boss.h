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
    /// Empty when the claim may be made.
    std::string_view refusal(int boss) const;
    Task<> claim(int boss);
    // Each says whether it has paid.
    Task<bool> claimClone();
    Task<bool> claimShared();
    bool claimKill(const Ranking& byDamage);

    Label datesText_, cloneStatusText_, sharedStatusText_;
    Node closed_; ///< Shown before the event and after it, when its tries and claims can only refuse.
    std::array<bool, sharedBoss + 1> waiting_{}; ///< By boss: its claim waits for the backend.
};

} // namespace morvane
