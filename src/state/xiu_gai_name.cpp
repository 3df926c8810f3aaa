#include "state/xiu_gai_name.h"

#include "platform/text.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

namespace morvane {
namespace {

constexpr std::size_t longestName = 5;

} // namespace

void XiuGaiName::expose(Exposer& ui) {
    ui.widget("inputField", inputField);
    ui.handler("ok", [this] { ok(); });
}

void XiuGaiName::ok() {
    const std::string& name = inputField.text();
    if (name.empty() || utf16Length(name) > longestName) return Float("请检查命名是否合规");
    player().name = name;
    PlayerManager::single->xiuGaiName.hide();
    saveGame();
}

} // namespace morvane
