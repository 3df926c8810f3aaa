/*
 * Lists the areas that the world record has opened, a page at a time. Every change of page or mark
 * goes through draw(), which rebuilds the rows from the live record, so a new conquest shows at
 * the next draw.
 */
#include "expedition/area_pages.h"

#include "combat/field/areas.h"
#include "combat/sprites.h"
#include "expedition/bosses.h"
#include "platform/text.h"
#include "rules/tables.h"
#include "state/player_manager.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr int areasPerPage = 20;

int listedAreas() {
    // A record of 21 lists areas 1 to 20; a record of 0 or 1 lists none.
    return std::clamp(player().worldData.maxAreaRecord - 1, 0, areaCount);
}

int pageCount() {
    // Rounds up: 41 areas make 60 / 20 = 3 pages. The minimum of one keeps turn() from dividing by
    // zero.
    return std::max((listedAreas() + areasPerPage - 1) / areasPerPage, 1);
}

Row areaRow(int area) {
    Row row{
        .title = areaName(area), .sprite = backdropOf(area), .argument = area, .enabled = conquered(area)};
    if (row.enabled) return row;
    const Data::MonsterData boss = makeExpeditionBoss(area);
    row.detail = formatted("{0}{1}({2}级)", boss.qianZhui, boss.name, boss.jingJie);
    row.figure = spriteOf(boss);
    if (challengeCost(area) > 0) row.note = formatted("获胜扣除{0}星石", challengeCost(area));
    return row;
}

} // namespace

MaskedBool& conquered(int area) {
    return nth(player().shenYou.zhengFu, area);
}

void AreaPages::expose(Exposer& ui) {
    ui.widget("areaGo", areaGo);
    ui.widget("pageText", pageText_);
    ui.handler("turnPage", [this](int pages) { turn(pages); });
}

void AreaPages::showFirst() {
    page_ = 0;
    areaGo.show();
    draw();
}

void AreaPages::closeAllMap() {
    areaGo.hide();
    areaGo.set({});
}

void AreaPages::mark(int area) {
    markedArea_ = area;
    draw();
}

void AreaPages::turn(int pages) {
    // The added page count keeps the sum from going negative: one step back from page 0 of 3 gives
    // (0 - 1 + 3) % 3 = 2.
    page_ = (page_ + pages % pageCount() + pageCount()) % pageCount();
    draw();
}

void AreaPages::draw() {
    const int first = page_ * areasPerPage + 1;
    // With nothing listed this is 0, below `first`, and the loop does not run.
    const int last = std::min(first + areasPerPage - 1, listedAreas());
    std::vector<Row> rows;
    for (int area = first; area <= last; ++area) {
        Row& row = rows.emplace_back(areaRow(area));
        row.marked = row.enabled && area == markedArea_;
    }
    areaGo.set(std::move(rows));
    pageText_.set(formatted("区域{0}-{1}（{2}/{3}页）", first, last, page_ + 1, pageCount()));
    pageText_.setVisible(pageCount() > 1);
}

} // namespace morvane
