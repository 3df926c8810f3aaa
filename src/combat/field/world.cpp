/*
 * Draws the map from the player's record and pays the fights stored while offline. Chapters and
 * areas become rows through one routine, which needs only a range and the newest open number. A
 * change to the record shows at the next redraw. Payment and its result go through WorldFight,
 * whose instance must exist before `start` runs.
 */
#include "combat/field/world.h"

#include "combat/field/areas.h"
#include "combat/field/world_fight.h"
#include "rules/daily.h"
#include "rules/tables.h"
#include "state/player_manager.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr int chapterCount = static_cast<int>(chapters.size());

Row chapterRow(int number) {
    const Chapter& chapter = nth(chapters, number);
    const int areas = chapter.lastArea - chapter.firstArea + 1;
    // The record is the newest open area, itself not yet cleared: 14 makes 14 - 11 = 3 cleared in
    // the second chapter and, clamped, 0 in the third. After the last area it reaches 151, which
    // counts all 20.
    const int cleared = std::clamp(player().worldData.maxAreaRecord - chapter.firstArea, 0, areas);
    return {.title = std::string(chapter.name),
            .note = formatted("已通关 {0}/{1}", cleared, areas),
            .sprite = backdropOf(chapter.firstArea),
            .value = share(cleared, areas, 0)};
}

Row areaRow(int area) {
    const Data::WorldData& world = player().worldData;
    // A cleared area is stored as 101 until it is fought again, hence the cap.
    const int progress = std::min<int>(world.gongLueRecord.at(static_cast<std::size_t>(area)), fullProgress);
    return {.title = areaName(area),
            .note = progressText(progress),
            .sprite = backdropOf(area),
            .value = share(progress, fullProgress, 0)};
}

/// Those of `first` to `last` that are open, the newest one marked, and then the first locked one.
std::vector<Row> openRows(int first, int last, int newest, Row (*rowOf)(int)) {
    std::vector<Row> rows;
    // With 11 to 20 and a newest of 14 the rows run to 15, the locked one. A newest of 25 stops at
    // 20 with nothing locked or marked, and one of 5 still lists 11 as locked.
    for (int number = first; number <= std::clamp(newest + 1, first, last); ++number) {
        Row& row = rows.emplace_back(rowOf(number));
        row.argument = number;
        row.enabled = number <= newest;
        row.marked = number == newest;
    }
    return rows;
}

} // namespace

void World::expose(Exposer& ui) {
    ui.widget("zhangJieGo", zhangJieGo);
    ui.widget("piLaoText", piLaoText);
    ui.widget("mapGo", mapGo);
    ui.widget("topGo0", topGo0);
    ui.widget("areaListGo", areaListGo);
    ui.widget("chapterText", chapterText_);
    ui.widget("areaGo", areaGo);
    ui.widget("topGo", topGo);
    ui.view("shenYouGo", shenYouGo);
    ui.handler("checkLv11", [this] { checkLv11(); });
    ui.handler("refreshWorld", [this] { refreshWorld(); });
    ui.handler("openChapter", [this](int number) { openChapter(number); });
    ui.handler("closeChapter", [this] { areaListGo.hide(); });
}

void World::refreshWorld() {
    zhangJieGo.show();
    // Comes before the drawing, so that the counter shows a new day's zero.
    refreshSaoDang();
    setOpenArea();
}

void World::refreshSaoDang() {
    if (beginsNewDay(player().saoDangRefreshTime, today())) player().saoDangCnt = 0;
}

int World::sweepAllowance() {
    return player().saoDangLimitCnt + truncated<int>(player().viper.vipSaoDangCnt.get());
}

std::string World::sweepCounter() {
    return formatted("扫荡次数：{0}/{1}", player().saoDangCnt, sweepAllowance());
}

void World::setOpenArea() {
    piLaoText.set(sweepCounter());
    drawChapters();
    drawAreas();
}

void World::drawChapters() {
    const int newest = player().worldData.maxMapRecord;
    mapGo.set(openRows(1, chapterCount, newest, chapterRow));
    if (newest >= chapterCount) topGo0.show();
}

void World::drawAreas() {
    const Chapter& chapter = nth(chapters, chapter_);
    const int newest = player().worldData.maxAreaRecord;
    // The maximum keeps the strip when the record falls, but only for the life of this object.
    furthestAreaSeen_ = std::max(furthestAreaSeen_, newest);
    chapterText_.set(chapter.name);
    areaGo.set(openRows(chapter.firstArea, chapter.lastArea, newest, areaRow));
    topGo.setVisible(furthestAreaSeen_ >= chapter.lastArea);
}

void World::openChapter(int number) {
    // The locked row carries a number too, so a chapter that is not open yet is refused here.
    if (number < 1 || number > std::min<int>(player().worldData.maxMapRecord, chapterCount)) return;
    chapter_ = number;
    drawAreas();
    areaListGo.show();
}

void World::checkLv11() {
    shenYouGo.show();
    openShenYou();
}

// While only the first area is open the fights wait.
void World::liXianZhanDou() {
    const int area = player().worldData.maxAreaRecord - 1;
    if (player().liXianFightCnt < 1 || area < 1) return;
    // With a record of 14 and 3 stored fights, area 13 pays 300 kills. The stored count is cleared
    // last because it sets the number of batches; left standing, it would be paid again at the
    // next start.
    WorldFight::single->payBatches(area, player().liXianFightCnt);
    WorldFight::single->fightEndShowReward(/*isWin=*/false, /*isSaoDang=*/false, /*isLiXian=*/true);
    player().liXianFightCnt = 0;
}

} // namespace morvane
