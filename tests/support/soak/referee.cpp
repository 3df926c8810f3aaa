#include "support/soak/referee.h"

#include "rules/items/items.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "state/save/save_codec.h"
#include "support/window/scene_items.h"

#include <QQuickWindow>
#include <gmock/gmock.h>

namespace morvane {
namespace {

constexpr int checksPerRoundTrip = 100;

/// A save that is refused, and a task that ended in a programming error rather than a service's refusal.
constexpr std::array troubleInTheLog{
    "Saving failed", "cannot be loaded",     "failed: std::", "failed: vector",
    "failed: array", "failed: basic_string", "failed: bad",   "failed: [json"};

/// These two say what they take, without showing each item.
bool takesWholesale(std::string_view handler, const Belongings::Loss& loss) {
    if (handler == "BeiBao.yiJianFenJie") return loss.type == item_type::equipment;
    return handler == "ZhuanSheng.zhuanSheng" && !loss.type.empty() && loss.type != item_type::egg;
}

} // namespace

void Referee::check() {
    watchNewHandlers();
    readLog();
    if (!game_.game().inGameScene()) return;
    judgeLosses("the passing of time");
    expectNothingOverdrawn();
    if (++checks_ % checksPerRoundTrip == 0) expectRoundTrip();
}

void Referee::closeGame() {
    game_.game().pause();
    readLog();
    if (game_.game().inGameScene() && !downloaded_) {
        const PlayerSaveProgress& saver = *PlayerSaveProgress::single;
        EXPECT_TRUE(decodeSave(saver.savedBytes(), saver.slotsNeeded) == player())
            << "Closing lost something";
    }
    game_.kill();
}

void Referee::gameLaunched() {
    watched_.clear();
    belongings_ = {};
    downloaded_ = false;
    check();
}

// The game scene adds its handlers some frames after the launch.
void Referee::watchNewHandlers() {
    const auto& handlers = game_.engine().ui.handlers();
    if (handlers.size() == watched_.size()) return;
    for (const auto& [name, handler] : handlers) {
        if (!watched_.insert(name).second) continue;
        const_cast<Bindings::Handler&>(handler) = [this, name = name, run = handler,
                                                   &runs = reach_[name]](int argument) {
            ++runs;
            run(argument);
            if (game_.game().inGameScene()) judgeLosses(name);
        };
    }
}

void Referee::judgeLosses(std::string_view handler) {
    Belongings now(player());
    for (const Belongings::Loss& loss : belongings_.lostBy(now))
        EXPECT_TRUE(takesWholesale(handler, loss) || onShow(loss.caption))
            << loss.caption << " was not on show, and is lost to " << handler;
    belongings_ = std::move(now);
}

// The window follows a handler only when it has returned, so it still shows what the player tapped on.
bool Referee::onShow(const std::string& caption) {
    const auto names = [&](const QQuickItem* item) {
        const std::string text = item->inherits("QQuickText") ? readText(*item, "text") : "";
        return text == caption || text == caption + "+0";
    };
    return game_.front() == &game_.reachable() && std::ranges::any_of(visibleItems(game_.reachable()), names);
}

void Referee::readLog() {
    const std::string log = std::exchange(game_.log.text, {});
    for (const char* trouble : troubleInTheLog) EXPECT_THAT(log, testing::Not(testing::HasSubstr(trouble)));
    downloaded_ = downloaded_ || log.find("File downloaded") != std::string::npos;
    game_.transport.sent.clear();
}

} // namespace morvane
