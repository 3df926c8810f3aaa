/*
 * Supplies the world map's part of a run that FightController steps: the opponent and rules of
 * each duel, what a kill brings, and what follows the end. Progress lives in the player's record,
 * one number per area, and rises with each kill, so a loss keeps it. Payments gather in a tally
 * until a result lists and empties it.
 */
#include "combat/field/world_fight.h"

#include "combat/duel/crimson_rules.h"
#include "combat/field/areas.h"
#include "combat/field/field_monsters.h"
#include "combat/field/world.h"
#include "combat/result_panel.h"
#include "rules/tables.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

namespace morvane {
namespace {

constexpr int demonHunterArea = 130;

/// Unlike the expedition's bosses, the crimson monsters announce their corrosion.
class CrimsonFieldRules final : public CrimsonRules {
    void onOpening(Duel& duel) override {
        duel.say(" 怪物释放<size=60><color=red>猩红腐蚀领域</color></size>\n");
    }
};

/// The last area too raises the record, which is how sweeps and offline fights come to reach it.
void openWhatFollows(int area) {
    Data::WorldData& world = player().worldData;
    // Only the newest open area moves the record: at 14, clearing 14 gives 15 and clearing 9
    // changes nothing.
    if (world.maxAreaRecord == area) ++world.maxAreaRecord;
    // The loop stops before the last chapter, after which none opens.
    for (int number = 1; number < std::ssize(chapters); ++number)
        if (area == nth(chapters, number).lastArea && world.maxMapRecord <= number) ++world.maxMapRecord;
    if (area == demonHunterArea) earnTitle(Title::demonHunter);
}

std::string_view resultTitle(bool isWin, bool isSaoDang, bool isLiXian) {
    // Offline and sweep results are told apart first, so `isWin` has no effect on either.
    if (isLiXian) return "离线收益";
    if (isSaoDang) return "扫荡收益";
    return isWin ? "战斗获胜" : "<color=red>战斗失败</color>";
}

} // namespace

WorldFight::WorldFight(Scene& scene) : FightController(scene, "WorldFight", {.rest = "前往区域深处···"}) {}

void WorldFight::expose(Exposer& ui) {
    ui.handler("fight", [this](int area) { fight(area); });
}

// The reference reaches into the live record, so `++progress()` changes it directly. `choiceArea`
// must be set first.
MaskedInt& WorldFight::progress() const {
    return player().worldData.gongLueRecord.at(static_cast<std::size_t>(choiceArea.get()));
}

void WorldFight::fight(int area) {
    if (anyRunIsOn() || !isArea(area)) return;
    choiceArea = area;
    // 101 marks a cleared area and starts over; 100 is kept, as the deepest fight is still due.
    if (progress() > fullProgress) progress() = 0;
    beginRun(area);
}

void WorldFight::stopForce() {
    if (!running()) return;
    // Zeroed before leaving, because the end of the run redraws the map from it.
    progress() = 0;
    leave();
}

std::vector<FightExit> WorldFight::exits() {
    return {{.caption = "放弃",
             .consequence = "进度清零",
             .leave = [this] { stopForce(); },
             .givesUpProgress = true},
            {.caption = "暂离", .consequence = "保留进度", .leave = [this] { stopForce1(); }}};
}

FightView WorldFight::view() const {
    return {.title = areaName(choiceArea),
            .backdrop = backdropOf(choiceArea),
            .progress = progressText(progress()),
            .summary = duel().statistics.summary(),
            .crimson = isCrimson(choiceArea)};
}

Data::MonsterData WorldFight::makeOpponent() {
    return makeFieldMonster(random(), choiceArea, progress());
}

std::unique_ptr<DuelRules> WorldFight::makeRules() {
    return isCrimson(choiceArea) ? std::make_unique<CrimsonFieldRules>() : FightController::makeRules();
}

FightController::AfterKill WorldFight::onKill() {
    // From 99 a kill gives 100 and the run goes on; the next gives 101 and completes it. A fresh
    // area thus takes 101 kills.
    const bool deepest = ++progress() > fullProgress;
    if (deepest) {
        duel().say(" <color=red><size=65>已抵达{0}最深处</size></color>\n", areaName(choiceArea));
        // Done before the run ends, so that the redraw in onRunEnded shows what has just opened.
        openWhatFollows(choiceArea);
    }
    worldFightReward(choiceArea, 1); // Before the save and the result of the deepest point, which show it.
    return deepest ? AfterKill::runComplete : AfterKill::nextDuel;
}

// Leaving reads as a loss, and neither of them saves.
void WorldFight::onRunEnded(Ending ending) {
    World::single->setOpenArea();
    if (ending == Ending::completed) saveGame();
    fightEndShowReward(ending == Ending::completed, /*isSaoDang=*/false, /*isLiXian=*/false);
}

void WorldFight::worldFightReward(int area, int cnt) {
    rewards_.pay(random(), area, cnt, fightText());
}

void WorldFight::payBatches(int area, int batches) {
    // Each batch is paid on its own because the crimson herb bonus applies to exactly 1 or 100
    // kills; a single payment of 300 would lose it.
    for (int batch = 0; batch < batches; ++batch) worldFightReward(area, killsPerBatch);
}

void WorldFight::fightEndShowReward(bool isWin, bool isSaoDang, bool isLiXian) {
    // Taking the report empties the tally, so a second call without new payments would list zeros.
    ResultPanel::single->show(resultTitle(isWin, isSaoDang, isLiXian), rewards_.takeReport());
}

} // namespace morvane
