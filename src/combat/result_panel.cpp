#include "combat/result_panel.h"

#include <utility>

namespace morvane {

void ResultPanel::expose(Exposer& ui) {
    ui.widget("zhanDouShouYiGo", zhanDouShouYiGo);
    ui.widget("zhanDouShouYiShengFuText", zhanDouShouYiShengFuText);
    ui.widget("zhanDouShouYiRewardText", zhanDouShouYiRewardText);
    ui.handler("close", [this] { close(); });
}

void ResultPanel::show(std::string_view title, std::string_view rewards, std::function<void()> onClosed) {
    zhanDouShouYiShengFuText.set(title);
    zhanDouShouYiRewardText.set(rewards);
    onClosed_ = std::move(onClosed);
    zhanDouShouYiGo.show();
}

void ResultPanel::close() {
    zhanDouShouYiGo.hide();
    if (const auto onClosed = std::exchange(onClosed_, {})) onClosed();
}

} // namespace morvane
