/*
 * Fills the attribute panel: the character's totals, the blessing note, pills eaten, element
 * paths, and what fame and luck give. refreshShuXing redraws the summary from freshly computed
 * totals, while the pill and path rows read the live record directly. The summary and the detail
 * of one pill tier take turns on screen, and the detail is filled only when seeDetail opens it.
 */
#include "attributes/shu_xing.h"

#include "attributes/blessing_note.h"
#include "attributes/world_player_init.h"
#include "platform/text.h"
#include "rules/elements.h"
#include "rules/items/pills.h"
#include "rules/tables.h"
#include "state/player_manager.h"

#include <algorithm>

namespace morvane {
namespace {

/// The panel lists dodge before speed.
constexpr std::array listedStats{Stat::attack, Stat::defence, Stat::health,     Stat::critical,
                                 Stat::dodge,  Stat::speed,   Stat::trueDamage, Stat::trueDefence};

constexpr std::array<std::string_view, pillTierCount> tierWords{"一阶", "二阶", "三阶", "四阶",
                                                                "五阶", "六阶", "七阶"};

std::string_view tierWord(int tier) {
    return nth(tierWords, tier);
}

// The record keeps one entry for each tier, and the pill's member pointer picks its own counter in
// it.
Long eaten(const Pill& pill, int tier) {
    return nth(player().chiDanData, tier).*pill.eaten;
}

/// The pills of a tier that were eaten, of all kinds together.
Long calNumb(int tier) {
    Long sum = 0;
    for (const Pill& pill : pillCatalogue) sum += eaten(pill, tier);
    return sum;
}

std::vector<Row> statRows(const Data::PlayerData& totals) {
    return rowsOf(listedStats, [&](Stat stat) {
        const StatInfo& info = infoOf(stat);
        return Row{.title = info.line(totals.*info.field), .sprite = std::string(info.sprite)};
    });
}

// The argument counts from 0 although tiers count from 1: the row of tier 3 carries 2, and
// seeDetail adds the 1 back. Change both together.
std::vector<Row> tierRows() {
    std::vector<Row> rows;
    for (int tier = 1; tier <= pillTierCount; ++tier)
        rows.push_back({.title = formatted("{0}药丸服用数:{1}", tierWord(tier), calNumb(tier)),
                        .sprite = pillCatalogue.front().sprite(tier),
                        .argument = tier - 1});
    return rows;
}

Row pathRow(const ElementInfo& path) {
    return {.title = formatted("{0}:{1}级", path.name, player().playerData.*path.pathLevel),
            .sprite = spriteOf(path.element)};
}

/// A kind that is not made at this tier shows 0, whatever the record holds, and is switched off.
Row kindRow(const Pill& pill, int tier) {
    const bool made = pill.hasTier(tier);
    // A kind first made at tier 3, seen under tier 1, shows a count of 0, the words that it can be
    // brewed from tier 3, and its tier 3 picture. Taking the higher of the two tiers avoids asking
    // for the picture of a tier below its first.
    return {.title = formatted("{0}:{1}", pill.word, made ? eaten(pill, tier) : 0),
            .detail = made ? formatted("每颗{0}+{1}", infoOf(pill.stat).name, pill.bonus(tier))
                           : formatted("{0}起可炼制", tierWord(pill.lowestTier())),
            .sprite = pill.sprite(std::max(tier, pill.lowestTier())),
            .enabled = made};
}

} // namespace

void ShuXing::expose(Exposer& ui) {
    ui.widget("seeDetailGo", seeDetailGo);
    ui.widget("seeDetai2Go", seeDetai2Go);
    ui.widget("stats", stats);
    ui.widget("blessingNote", blessingNote_);
    ui.widget("pillTiers", pillTiers);
    ui.widget("paths", paths);
    ui.widget("mingwangText", mingwangText);
    ui.widget("mingWangTiGongJiaChengText", mingWangTiGongJiaChengText);
    ui.widget("xingyunzhiText", xingyunzhiText);
    ui.widget("xingYunZhiTiGongBaoLvText", xingYunZhiTiGongBaoLvText);
    ui.widget("tierText", tierText);
    ui.widget("pillKinds", pillKinds);
    ui.handler("refreshShuXing", [this] { refreshShuXing(); });
    // The tour in bench/window/tour.cpp taps this handler by name, so a rename has to reach it
    // too.
    ui.handler("seeDetail", [this](int x) { seeDetail(x); });
    ui.handler("showSummary", [this] { showSummary(); });
}

// The totals are computed once and shared, so that the stat rows and the renown lines agree.
// Ending on the summary closes an open tier detail, whose counts are not redrawn here and could be
// out of date.
void ShuXing::refreshShuXing() {
    const Data::PlayerData totals = WorldPlayerInit::single->playerAllAttribute();
    stats.set(statRows(totals));
    showBlessingNote(blessingNote_, today());
    pillTiers.set(tierRows());
    paths.set(rowsOf(elementTable, pathRow));
    showRenown(totals);
    showSummary();
}

void ShuXing::seeDetail(int x) {
    seeDetailGo.hide();
    seeDetai2Go.show();
    // The views have already been swapped by now, so an index outside 0 to 6 opens the detail with
    // its earlier contents. The check keeps the tier lookups below within their tables.
    if (x < 0 || x >= pillTierCount) return;
    tierText.set(formatted("{0}药丸", tierWord(x + 1)));
    pillKinds.set(rowsOf(pillCatalogue, [x](const Pill& pill) { return kindRow(pill, x + 1); }));
}

void ShuXing::showSummary() {
    seeDetai2Go.hide();
    seeDetailGo.show();
}

void ShuXing::showRenown(const Data::PlayerData& totals) {
    mingwangText.set(formatted("名望:{0}", totals.mingWang));
    // The bonus is kept as a ratio, so 0.2 is shown as 20%. The figure in brackets is what
    // fameAttack makes of the same totals.
    mingWangTiGongJiaChengText.set(
        formatted("名望提供装备攻击力加成:{0}%({1})", totals.mingWangAttackAdd * 100, fameAttack(totals)));
    xingyunzhiText.set(formatted("幸运值:{0}", totals.xingYunZhi));
    xingYunZhiTiGongBaoLvText.set(formatted("幸运值提供副本爆率加成:{0}%", totals.xingYunZhiBaoLvAdd * 100));
}

} // namespace morvane
