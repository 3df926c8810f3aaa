#include "state/lv_limit_controller.h"

#include "state/main_panel.h"
#include "state/player_manager.h"

namespace morvane {

bool passesLevelGate(Long firstLevel) {
    return player().playerData.jingJie >= firstLevel || player().zhuanSheng.zhuanShengCnt != 0;
}

void LvLimitController::expose(Exposer& ui) {
    ui.handler("moTaLimit", [this] { moTaLimit(); });
    ui.handler("tianFuLimit", [this] { tianFuLimit(); });
    ui.handler("chongWuLimit", [this] { chongWuLimit(); });
    ui.handler("shuFaLimit", [this] { shuFaLimit(); });
    ui.handler("zhuanShengLimit", [this] { zhuanShengLimit(); });
    ui.handler("worldBossLimit", [this] { worldBossLimit(); });
}

void LvLimitController::moTaLimit() {
    if (!admits(21, "白银级冒险家一级(21级)可进入魔塔")) return;
    Main::single->tongTian();
    openMoTa();
}

void LvLimitController::tianFuLimit() {
    if (admits(18, "青铜级冒险家八级(18级)开放天赋")) Main::single->wenDao();
}

// The panel opens ten levels before an egg can hatch.
void LvLimitController::chongWuLimit() {
    if (admits(11, "青铜级冒险家一级(11级)开放宠物")) Main::single->chongWu();
}

void LvLimitController::shuFaLimit() {
    if (admits(15, "青铜级冒险家五级(15级)可学习术法")) Main::single->shuFa();
}

void LvLimitController::zhuanShengLimit() {
    if (admits(80, "初级守护者十级(80级)可进入转生池")) Main::single->zhuanSheng();
}

void LvLimitController::worldBossLimit() {
    if (admits(41, "白金级冒险家一级(41级)可进入世界Boss攻坚战")) Main::single->worldBoss();
}

bool LvLimitController::admits(Long firstLevel, std::string_view refusal) const {
    if (passesLevelGate(firstLevel)) return true;
    Float(refusal);
    return false;
}

} // namespace morvane
