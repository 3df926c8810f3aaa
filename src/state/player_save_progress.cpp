#include "state/player_save_progress.h"

#include "state/new_save.h"
#include "state/player_manager.h"

namespace morvane {

PlayerSaveProgress::PlayerSaveProgress(Scene& scene) : Component(scene, "PlayerSaveProgress") {}

void PlayerSaveProgress::expose(Exposer& ui) {
    ui.widget("noticeGo", noticeGo);
    ui.widget("noticeText", noticeText);
    ui.handler("dismissNotice", [this] { noticeGo.hide(); });
}

void PlayerSaveProgress::start() {
    player() = newSave(now());
    giveStarterItems(player());
}

void PlayerSaveProgress::updateSaveData() {
    player().logoutTime = now();
}

} // namespace morvane
