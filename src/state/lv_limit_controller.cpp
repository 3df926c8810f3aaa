/*
 * Keeps one table of gates, from which the locks, the help text and the refusals are all drawn.
 * Each tap handler asks `admits` first and opens its panel through `Main` only when the gate is
 * passed. The locks are display only: they are redrawn on start and on each update from the live
 * record, by the same test that the handlers use.
 */
#include "state/lv_limit_controller.h"

#include "platform/text.h"
#include "state/main_panel.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

// The refusal spells its level out as text, so a change of `firstLevel` needs the same change
// there.
struct LevelGate {
    std::string_view lock; ///< The name of the mark on the gate's buttons.
    Long firstLevel;
    std::string_view refusal;
};

/// In the order of LvLimitController::Gate. Each refusal names the first admitted level twice.
constexpr std::array<LevelGate, 6> levelGates{{
    {"moTaLock", 21, "白银级冒险家一级(21级)可进入魔塔"},
    {"tianFuLock", 18, "青铜级冒险家八级(18级)开放天赋"},
    {"chongWuLock", 11, "青铜级冒险家一级(11级)开放宠物"},
    {"shuFaLock", 15, "青铜级冒险家五级(15级)可学习术法"},
    {"zhuanShengLock", 80, "初级守护者十级(80级)可进入转生池"},
    {"worldBossLock", 41, "白金级冒险家一级(41级)可进入世界Boss攻坚战"},
}};

// The enum's value is the row index, so the two orders must match; a value without a row makes
// `at` throw.
const LevelGate& gateOf(LvLimitController::Gate gate) {
    return levelGates.at(static_cast<std::size_t>(gate));
}

} // namespace

bool passesLevelGate(Long firstLevel) {
    // Without a rebirth, level 20 fails a gate of 21 and level 21 passes. With one, level 1 passes
    // too.
    return player().playerData.jingJie >= firstLevel || player().zhuanSheng.zhuanShengCnt != 0;
}

std::string levelCaption(Long firstLevel) {
    return formatted("{0}级", firstLevel);
}

void LvLimitController::expose(Exposer& ui) {
    // `locks_` shares its index with the table, so a seventh row would need a seventh lock.
    for (std::size_t gate = 0; gate < levelGates.size(); ++gate)
        ui.widget(levelGates[gate].lock, locks_[gate]);
    ui.widget("openings", openings_);
    ui.handler("moTaLimit", [this] { moTaLimit(); });
    ui.handler("tianFuLimit", [this] { tianFuLimit(); });
    ui.handler("chongWuLimit", [this] { chongWuLimit(); });
    ui.handler("shuFaLimit", [this] { shuFaLimit(); });
    ui.handler("zhuanShengLimit", [this] { zhuanShengLimit(); });
    ui.handler("worldBossLimit", [this] { worldBossLimit(); });
}

void LvLimitController::start() {
    // Names the gates by rising level, 11, 15, 18, 21 and 80, not in table order, and leaves out
    // the world boss.
    openings_.set(formatted("{0}级开放宠物，{1}级术法，{2}级天赋，{3}级魔塔，{4}级可以转生。",
                            gateOf(Gate::chongWu).firstLevel, gateOf(Gate::shuFa).firstLevel,
                            gateOf(Gate::tianFu).firstLevel, gateOf(Gate::moTa).firstLevel,
                            gateOf(Gate::zhuanSheng).firstLevel));
    showLocks();
}

void LvLimitController::showLocks() {
    for (std::size_t gate = 0; gate < levelGates.size(); ++gate) {
        const Long firstLevel = levelGates[gate].firstLevel;
        locks_[gate].show(!passesLevelGate(firstLevel), levelCaption(firstLevel));
    }
}

void LvLimitController::moTaLimit() {
    if (!admits(Gate::moTa)) return;
    // The panel is shown first and filled after.
    Main::single->tongTian();
    openMoTa();
}

void LvLimitController::tianFuLimit() {
    if (admits(Gate::tianFu)) Main::single->wenDao();
}

// The panel opens ten levels before an egg can hatch.
void LvLimitController::chongWuLimit() {
    if (admits(Gate::chongWu)) Main::single->chongWu();
}

void LvLimitController::shuFaLimit() {
    if (admits(Gate::shuFa)) Main::single->shuFa();
}

void LvLimitController::zhuanShengLimit() {
    if (admits(Gate::zhuanSheng)) Main::single->zhuanSheng();
}

void LvLimitController::worldBossLimit() {
    if (admits(Gate::worldBoss)) Main::single->worldBoss();
}

bool LvLimitController::admits(Gate gate) const {
    // Tests the record afresh at the tap, so a lock that has not been redrawn yet cannot decide
    // the outcome.
    if (passesLevelGate(gateOf(gate).firstLevel)) return true;
    Float(gateOf(gate).refusal);
    return false;
}

} // namespace morvane
