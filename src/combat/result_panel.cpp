#include "combat/result_panel.h"

#include "rules/stocks.h"

#include <sstream>
#include <utility>

namespace morvane {
namespace {

std::string pictureFor(std::string_view line) {
    const std::optional<Stock> stock = stockNamed(line.substr(0, line.rfind('x')));
    return stock ? spriteOf(*stock) : "图标/礼包";
}

/// The lines of the rewards, each with its picture. Every kind stays listed, also one of which nothing came,
/// which is only drawn fainter; the list is the game's own account of the run.
std::vector<Row> gainsIn(std::string_view rewards) {
    std::istringstream lines{std::string(rewards)};
    std::string line;
    std::getline(lines, line); // The heading.
    std::vector<Row> gains;
    while (std::getline(lines, line))
        if (!line.empty())
            gains.push_back({.title = line, .sprite = pictureFor(line), .enabled = !line.ends_with("x0")});
    return gains;
}

} // namespace

void ResultPanel::expose(Exposer& ui) {
    ui.widget("zhanDouShouYiGo", zhanDouShouYiGo);
    ui.widget("zhanDouShouYiShengFuText", zhanDouShouYiShengFuText);
    ui.widget("zhanDouShouYiRewardText", zhanDouShouYiRewardText);
    ui.widget("gains", gains_);
    ui.handler("close", [this] { close(); });
}

void ResultPanel::show(std::string_view title, std::string_view rewards, std::function<void()> onClosed) {
    zhanDouShouYiShengFuText.set(title);
    zhanDouShouYiRewardText.set(rewards);
    gains_.set(gainsIn(rewards));
    onClosed_ = std::move(onClosed);
    zhanDouShouYiGo.show();
}

void ResultPanel::close() {
    zhanDouShouYiGo.hide();
    if (const auto onClosed = std::exchange(onClosed_, {})) onClosed();
}

} // namespace morvane
