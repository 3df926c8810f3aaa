/*
 * Sells levels of the five element paths and derives the player's rank from the highest of them. A
 * tap on a path goes to caiLiao, which keeps its code and shows the price and both bonuses; upLv
 * then charges that path's price, raises it and redraws. The levels live in the player's record,
 * and the selection is nothing but a code, looked up afresh when needed. The same price list shows
 * the player's holdings while no path is selected.
 */
#include "growth/studies/wen_dao.h"

#include "growth/studies/study_price.h"
#include "platform/text.h"
#include "rules/cost_rows.h"
#include "rules/elements.h"
#include "rules/ranks.h"
#include "rules/tables.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr Long firstLevelCap = 32;

// Numbers run from 1, so the codes are 101, 202 and so on to 505, and 0 can stand for no
// selection.
int codeOf(const ElementInfo& path) {
    return numberOf(elementTable, path) * 101;
}

const ElementInfo* findPath(int code) {
    return findBy(elementTable, codeOf, code);
}

// A reference into the live record, so an increment through it changes the player's level
// directly.
MaskedLong& levelOf(const ElementInfo& path) {
    return player().playerData.*path.pathLevel;
}

// The level cap is nothing but a price.
StudyPrice priceAt(Long level) {
    // The cap itself can be reached: with no extension the step from 31 to 32 has a normal price,
    // and the one from 32 on is prohibitive.
    if (level >= firstLevelCap + player().zhuanSheng.zhuanShengTianFuExt)
        return prohibitivePrice(999999999999999);
    const Long step = level + 1;
    // Soul stones begin with the step from level 4, at 10 * 4 - 30 = 10. Without the condition the
    // formula would go negative below level 3. That same step costs 500000, 10000 and 250 of the
    // others.
    return studyPrice(100000 * step, 2000 * step, 50 * step, level >= 4 ? 10 * level - 30 : 0);
}

// Only the first line has a plus sign.
std::string bonusText(const ElementInfo& path, Long level) {
    const auto& [first, second] = path.pathTerms;
    return formatted("{0}+{1}\n{2}{3}\n", infoOf(first.stat).name, first.at(level), infoOf(second.stat).name,
                     second.at(level));
}

Long highestLevel() {
    Long highest = 0;
    // The type is spelled out because the level is a masked value and could not be deduced
    // together with a Long.
    for (const ElementInfo& path : elementTable) highest = std::max<Long>(highest, levelOf(path));
    return highest;
}

std::vector<Row> badgeRows(const Rank& reached) {
    return rowsOf(std::span(rankLadder).subspan(1), [&](const Rank& rank) {
        return Row{.title = std::string(rank.name),
                   .note = formatted("{0}级", rank.pathLevel),
                   .marked = rank.index <= reached.index};
    });
}

} // namespace

void WenDao::expose(Exposer& ui) {
    ui.widget("paths", paths_);
    ui.widget("badges", badges_);
    ui.widget("price", price_);
    ui.widget("benJiJiachengText", benJiJiachengText);
    ui.widget("xiaJiJiachengText", xiaJiJiachengText);
    ui.handler("refreshWenDao", [this] { refreshWenDao(); });
    ui.handler("caiLiao", [this](int code) { caiLiao(code); });
    ui.handler("upLv", [this] { upLv(); });
}

void WenDao::refreshWenDao() {
    // Cleared before the rows are built, since showPaths marks the row whose code equals it.
    dangQianXuanZhong = 0;
    showPaths();
    showHoldings();
    refreshRank();
}

void WenDao::caiLiao(int code) {
    const ElementInfo* path = findPath(code);
    if (!path) return;
    dangQianXuanZhong = code;
    showPaths();
    price_.set(costRows(priceAt(levelOf(*path))));
    benJiJiachengText.set(bonusText(*path, levelOf(*path)));
    xiaJiJiachengText.set(bonusText(*path, levelOf(*path) + 1));
}

// A tap with nothing selected saves too; only a refusal for the price does not.
void WenDao::upLv() {
    if (const ElementInfo* path = findPath(dangQianXuanZhong)) {
        // The price must be read before the level goes up, or the next step would be charged.
        if (!tryPay(priceAt(levelOf(*path)))) return Float("<color=red>所需材料不足</color>");
        ++levelOf(*path);
        Float(formatted("<color=green>{0}等级+1</color>", path->name));
        refreshWenDao();
        // refreshWenDao has just cleared the selection, so the path is selected again, now with
        // its new price and bonuses. The other way round would end with nothing selected.
        caiLiao(codeOf(*path));
    } else {
        Float("<color=red>请先选择体系</color>");
    }
    saveGame();
}

void WenDao::showPaths() {
    paths_.set(rowsOf(elementTable, [this](const ElementInfo& path) {
        return Row{.title = formatted("{0}{1}级", path.name, levelOf(path)),
                   .sprite = spriteOf(path.element),
                   .argument = codeOf(path),
                   .marked = codeOf(path) == dangQianXuanZhong};
    }));
}

// With no path selected there is no need to show; the bars stay where they were.
void WenDao::showHoldings() {
    const std::vector<Row>& before = price_.rows();
    std::vector<Row> rows;
    // The counts are ignored; priceAt(0) merely supplies the four currencies in order. While a row
    // is being built, rows.size() is still its own index, which finds the old bar to keep.
    for (const Amount& currency : priceAt(0))
        rows.push_back({.title = std::string(nameOf(currency.stock)),
                        .detail = formatted("{0}", held(currency.stock)),
                        .sprite = spriteOf(currency.stock),
                        .value = before.empty() ? 0 : before[rows.size()].value});
    price_.set(std::move(rows));
}

void WenDao::refreshRank() {
    const Rank& rank = rankEarnedBy(highestLevel());
    player().wenDaoData.ZhiJie = rank.name;
    // A rank without a spell bonus leaves the stored bonus as it is, while the rank's name is
    // written every time.
    if (rank.spellBonus > 0) player().wenDaoData.shuFaJiaCheng = rank.spellBonus;
    badges_.set(badgeRows(rank));
}

} // namespace morvane
