/*
 * Lists the twelve lasting blessings by level, shows the one held and lets the player change it.
 * The choice lives in the player's record as ciFuBuff, 0 for none, and Blessing::ofTheDay() turns
 * the number into a level and a kind. refusalOf() is the one test behind both the enabled rows and
 * pick(), so the list and the answer agree. Whatever pick() stores, it draws anew.
 */
#include "towers/daily_blessing.h"

#include "platform/text.h"
#include "rules/tables.h"
#include "state/player_manager.h"
#include "towers/towers.h"

#include <optional>

namespace morvane {
namespace {

struct Level {
    std::string_view colour;         ///< The rare one is deeper than on an offer.
    std::optional<Long> floorToPass; ///< The Desire tower's best floor must lie above it.

    // The floor itself is not enough: with 200 to pass, a best of 200 fails and 201 will do. A
    // level without a floor is open from the start.
    bool reached() const { return !floorToPass || player().moTa.curMax > *floorToPass; }
};

constexpr std::array<Level, Blessing::levelCount> levels{
    {{"#00A2FF", {}}, {"#D300FF", 200}, {"#F81D74", 600}}};

const Level& levelOf(Blessing blessing) {
    return nth(levels, blessing.level);
}

std::string colouredName(Blessing blessing) {
    return coloured(blessing.name(), levelOf(blessing).colour);
}

/// A sweep counts as the day's challenge too.
bool challengedToday() {
    // One spent pass is enough, whatever came of it.
    return desireTower.passes() < dailyPasses;
}

/// Empty when the blessing may be picked.
std::string refusalOf(Blessing blessing) {
    if (!challengedToday()) return "今日还未挑战欲望之塔,无法选择赐福";
    if (levelOf(blessing).reached()) return {};
    // The floor can be read here, because a level without one counts as reached and has returned
    // above.
    return formatted("选择{0}赐福需要抵达{1}层以上", blessing.levelName(), *levelOf(blessing).floorToPass);
}

Row rowOf(int number) {
    // Number 7 is level 6 / 4 + 1 = 2 and kind 6 % 4 + 1 = 3.
    const Blessing blessing = Blessing::ofTheDay(number);
    return {.title = colouredName(blessing),
            .detail = blessing.effect(),
            .sprite = std::string(blessing.sprite()),
            .style = std::string(blessing.levelName()),
            .argument = number,
            .enabled = refusalOf(blessing).empty(),
            .marked = player().moTa.ciFuBuff == number};
}

std::vector<Row> choicesOf(int level) {
    std::vector<Row> rows;
    for (int kind = 1; kind <= Blessing::lastingKindCount; ++kind)
        rows.push_back(rowOf((level - 1) * Blessing::lastingKindCount + kind));
    return rows;
}

std::string headingOf(Blessing blessing) {
    const Level& level = levelOf(blessing);
    if (level.reached()) return formatted("{0}赐福", blessing.levelName());
    return formatted("{0}赐福 · 需抵达{1}层以上", blessing.levelName(), *level.floorToPass);
}

} // namespace

void DailyBlessing::expose(Exposer& ui) {
    ui.view("ciFuGo", ciFuGo);
    ui.widget("jinRiCiFuText", jinRiCiFuText);
    ui.widget("blessingEffectText", effectText_);
    ui.widget("blessingLevelText", levelTexts_);
    ui.widget("blessings", choices_);
}

void DailyBlessing::draw() {
    drawChoices();
    const Long number = player().moTa.ciFuBuff;
    if (number == 0)
        return drawHeld("无", challengedToday() ? "今日可免费选择一项赐福" : "今日挑战或扫荡欲望之塔后可选");
    // isChoice() lets 0 through too, but that case has returned above. For a number out of range
    // the labels keep their text, and no table is indexed by it.
    if (!isChoice(number)) return;
    const Blessing blessing = Blessing::ofTheDay(static_cast<int>(number));
    drawHeld(colouredName(blessing), blessing.effect());
}

void DailyBlessing::drawChoices() {
    for (int level = 1; level <= Blessing::levelCount; ++level) {
        // The heading depends on the level alone, so the kind is left at its default.
        nth(levelTexts_, level).set(headingOf({level}));
        nth(choices_, level).set(choicesOf(level));
    }
}

void DailyBlessing::drawHeld(std::string_view name, std::string_view effect) {
    jinRiCiFuText.set(formatted("当前选择星界赐福:{0}", name));
    effectText_.set(effect);
}

std::string DailyBlessing::pick(int number) {
    // 0 must not reach ofTheDay(), which would make it kind 0. Clearing is therefore never
    // refused, even before the day's challenge.
    if (std::string refusal = number == 0 ? "" : refusalOf(Blessing::ofTheDay(number)); !refusal.empty())
        return refusal;
    player().moTa.ciFuBuff = number;
    // Moves the mark to the new row and renews the text of the blessing held.
    draw();
    return number == 0 ? "已清除赐福" : "选择赐福成功";
}

} // namespace morvane
