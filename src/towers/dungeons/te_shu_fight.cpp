/*
 * Runs a dungeon of ten stages on top of FightController. fight checks the request and renews the
 * day's counts, then enter spends an entry and starts the run. Each kill comes to onKill, which
 * pays, advances and saves before it asks for the next duel or ends the run. jinDu links these
 * steps, since the opponent, the pay and the caption are all taken from it.
 */
#include "towers/dungeons/te_shu_fight.h"

#include "combat/sprites.h"
#include "rules/daily.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "towers/dungeons/stage_monsters.h"
#include "towers/dungeons/stage_rewards.h"

#include <algorithm>

namespace morvane {
namespace {

/// "第3/10区域": the fight's rest between two stages says 前往下一区域, so the stages are counted as areas
/// too. A completed run has counted past its last stage.
std::string stageCaption(int stage) {
    return formatted("第{0}/{1}区域", std::min(stage, dungeonStageCount), dungeonStageCount);
}

} // namespace

void TeShuFight::expose(Exposer& ui) {
    page.expose(ui);
    ui.handler("openFuBen", [this] { openFuBen(); });
    ui.handler("fight", [this](int area) { fight(area); });
}

void TeShuFight::openFuBen() {
    page.draw(today());
    page.fuBenGo.show();
}

void TeShuFight::refreshTeShuFuBenCnt() {
    Data::WorldData& world = player().worldData;
    if (!beginsNewDay(world.teShuRefreshTime, today())) return;
    // The counters are reached through the dungeon table, so a new row there is reset here as
    // well.
    for (const Dungeon& each : dungeons) world.*each.entriesToday = 0;
}

void TeShuFight::fight(int area) {
    // enter looks the area up in the table, so the range has to be checked first. The refresh
    // comes before enter, or a count used up yesterday would refuse the first entry of today.
    if (anyRunIsOn() || area < 1 || area > std::ssize(dungeons)) return;
    refreshTeShuFuBenCnt();
    enter(area);
    page.draw(today());
}

void TeShuFight::enter(int area) {
    const Dungeon& chosen = dungeonAt(area);
    // This is a reference into the player's record, so the increment below spends the entry there.
    // Both refusals return before it and cost nothing.
    MaskedInt& entries = player().worldData.*chosen.entriesToday;
    if (const std::string obstacle = chosen.obstacle(); !obstacle.empty()) return Float(obstacle);
    if (entries >= chosen.dailyEntries()) return Float("今日进入次数已达上限");
    ++entries;
    // Set before beginRun, so that the new run does not pick up the stage at which an earlier one
    // stopped.
    jinDu = 1;
    beginRun(area);
    redraw();
}

FightView TeShuFight::view() const {
    return {.title = dungeon().title(),
            .backdrop = backdropNamed(dungeon().name()),
            .progress = stageCaption(jinDu),
            .summary = duel().statistics.summary()};
}

Data::MonsterData TeShuFight::makeOpponent() {
    return makeStageMonster(random(), dungeon(), jinDu);
}

FightController::AfterKill TeShuFight::onKill() {
    // The pay must come before the increment, because it reads jinDu as the stage just won. After
    // stage 10 the count is 11, for which payStage has no row. Saving last puts the pay and the
    // progress into the same save.
    getWinReward();
    ++jinDu;
    saveGame();
    if (jinDu <= dungeonStageCount) return AfterKill::nextDuel;
    duel().say(" <color=yellow><size=65>已完成{0}探索</size></color>\n", dungeon().name());
    return AfterKill::runComplete;
}

void TeShuFight::getWinReward() {
    for (const std::string& won : payStage(random(), dungeon(), jinDu)) duel().say(" 获得{0}\n", won);
}

} // namespace morvane
