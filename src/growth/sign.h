// The daily sign-in. Its cycle counts sign-ins and not calendar days, so a missed day loses nothing.
#pragma once

#include "platform/component.h"
#include "platform/masked.h"

namespace morvane {

class Sign final : public Component {
public:
    explicit Sign(Scene& scene) : Component(scene, "Sign") {}

    void expose(Exposer& ui) override;

    /// Opens the panel, and starts a new cycle when the last one is complete.
    void initSign();
    void OnSignClick();

    Node page;

private:
    void RefreshView();
    void UserGift(int curSign);

    Button signBt;
    Refusal signRefused_; ///< While the backpack has no room for the day's gifts.
    List dayText;         ///< One row for each day of the cycle.
    List dailyGift_;
    MaskedInt signNum; ///< Sign-ins made in this cycle.
    DateTime today;    ///< When the panel was opened: one left open over midnight still counts that day.
    DateTime signData; ///< The last sign-in.
};

} // namespace morvane
