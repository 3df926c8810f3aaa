// Reads the save when the game scene starts, and is the game's one save routine.
#pragma once

#include "platform/component.h"
#include "state/records.h"

#include <functional>

namespace morvane {

class PlayerSaveProgress final : public Component, public Single<PlayerSaveProgress> {
public:
    explicit PlayerSaveProgress(Scene& scene);

    void expose(Exposer& ui) override;
    void start() override;

    /// Stamps `logoutTime` and writes the whole live record.
    void updateSaveData();

    Node noticeGo; ///< Tells the player of trouble with the save.
    Label noticeText;

    /// Adds the starting equipment and egg to a new save.
    std::function<void(Data::PlayerSaveData&)> giveStarterItems = [](Data::PlayerSaveData&) {};
};

inline void saveGame() {
    PlayerSaveProgress::single->updateSaveData();
}

} // namespace morvane
