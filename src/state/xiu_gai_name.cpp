/*
 * Checks the typed name, writes it to the player's record, hides the panel and saves; a refused
 * name changes nothing and leaves the panel open.
 */
#include "state/xiu_gai_name.h"

#include "platform/names.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

namespace morvane {

void XiuGaiName::expose(Exposer& ui) {
    ui.widget("inputField", inputField);
    ui.handler("ok", [this] { ok(); });
}

void XiuGaiName::ok() {
    const std::string& name = inputField.text();
    if (!fitName(name)) return Float("请检查命名是否合规");
    player().name = name;
    PlayerManager::single->xiuGaiName.hide();
    saveGame();
}

} // namespace morvane
