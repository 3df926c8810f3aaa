/*
 * Builds one row for each dungeon from its rules and the player's record, without changing either.
 * A row gathers the obstacle to entering, the entries left on the given day and what the dungeon
 * yields. It can be entered only when there is no obstacle and an entry is left.
 */
#include "towers/dungeons/dungeon_page.h"

#include "combat/sprites.h"
#include "platform/text.h"
#include "state/lv_limit_controller.h"
#include "state/player_manager.h"
#include "towers/dungeons/stage_monsters.h"
#include "towers/dungeons/stage_rewards.h"

#include <algorithm>

namespace morvane {
namespace {

std::string yieldOf(const Dungeon& dungeon) {
    // The forest names its materials; the other kinds are described by the number of pieces that a
    // full run pays.
    if (dungeon.kind == Dungeon::Kind::forest) return "魔物之血、荆棘果实、圣泉之水";
    return formatted("通关得高级装备{0}件", piecesOfFullRun(dungeon));
}

/// The gates admit characters who cannot win, and an entry stays spent, so the page says what waits inside.
std::string prospectOf(const Dungeon& dungeon) {
    // The lowest level of the first stage and the highest of the last span the whole run.
    return formatted("敌方{0}-{1}级 · {2}", realmsAt(dungeon, 1).lowest,
                     realmsAt(dungeon, dungeonStageCount).highest, yieldOf(dungeon));
}

Long entriesLeft(const Dungeon& dungeon, DateTime today) {
    const Data::WorldData& world = player().worldData;
    // The count belongs to the day of teShuRefreshTime. If `today` is later, it is out of date and
    // counts as 0: with 2 entries a day and 2 spent yesterday, the page shows 2 left. On the same
    // day it shows 0.
    const int spent = !isLaterDay(world.teShuRefreshTime, today) ? (world.*dungeon.entriesToday).get() : 0;
    return std::max<Long>(dungeon.dailyEntries() - spent, 0);
}

/// The entries left today, or on a dungeon that the realm still bars, the caption of its lock.
std::string noteOf(const Dungeon& dungeon, Long left) {
    if (!dungeon.realmReached()) return levelCaption(dungeon.firstRealm);
    return formatted("今日剩余 {0}/{1}", left, dungeon.dailyEntries());
}

Row rowOf(int area, DateTime today) {
    const Dungeon& dungeon = dungeonAt(area);
    const std::string obstacle = dungeon.obstacle();
    const Long left = entriesLeft(dungeon, today);
    // A realm that is too low changes the note and the style as well. A backpack that is too full
    // replaces only the prospect and disables the row, which still shows its entries.
    return {.title = dungeon.title(),
            .detail = obstacle.empty() ? prospectOf(dungeon) : obstacle,
            .note = noteOf(dungeon, left),
            .sprite = backdropNamed(dungeon.name()),
            .style = dungeon.realmReached() ? "" : "locked",
            .argument = area,
            .enabled = obstacle.empty() && left > 0,
            .marked = dungeon.hard};
}

} // namespace

void DungeonPage::expose(Exposer& ui) {
    ui.view("fuBenGo", fuBenGo);
    ui.widget("entries", entries_);
}

void DungeonPage::draw(DateTime today) {
    std::vector<Row> rows;
    // Areas count from 1, and the same number becomes the row's argument.
    for (int area = 1; area <= std::ssize(dungeons); ++area) rows.push_back(rowOf(area, today));
    entries_.set(std::move(rows));
}

} // namespace morvane
