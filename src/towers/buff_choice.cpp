/*
 * Shows the five blessings of one level and hands the selected one to the tower fight.
 * openBuffChoice() sets the level and selects the first kind, choice() moves the selection and
 * redraws, and ok() closes the offer and passes the blessing on with its factor. The level and
 * kind held here are the only state, and every drawing starts from them.
 */
#include "towers/buff_choice.h"

#include "platform/text.h"
#include "rules/items/items.h"
#include "rules/stocks.h"
#include "rules/tables.h"
#include "towers/mo_ta_fight.h"

namespace morvane {
namespace {

constexpr float boostFactor = 1.5f;

bool spendAdCard() {
    if (adCardsHeld() <= 0) return false;
    // Takes from adCards first and touches keptAdCards only when there are none of the former.
    --held(held(Stock::adCards) >= 1 ? Stock::adCards : Stock::keptAdCards);
    return true;
}

/// It shows the value without the boost.
Row rowOf(Blessing blessing, bool selected) {
    return {.title = formatted("{0}：{1}", blessing.name(), blessing.effect()),
            .sprite = std::string(blessing.sprite()),
            .style = std::string(blessing.levelName()),
            .argument = blessing.kind,
            .enabled = !selected,
            .marked = selected};
}

} // namespace

void BuffChoice::expose(Exposer& ui) {
    ui.widget("buffGo", buffGo);
    ui.widget("buffLvText", buffLvText);
    ui.widget("curChoiceText", curChoiceText);
    ui.widget("adCardText", adCardText_);
    ui.widget("offers", offers_);
    ui.handler("choice", [this](int x) { choice(x); });
    ui.handler("ok", [this](int x) { ok(x); });
}

void BuffChoice::openBuffChoice(int x) {
    curBuffLv = x;
    // Draws as well, so the level has to be set before it.
    choice(1);
    buffGo.show();
}

void BuffChoice::choice(int x) {
    // Other numbers are ignored, since the selection later indexes the table of kinds.
    if (x < 1 || x > Blessing::kindCount) return;
    curChoice = x;
    draw();
}

void BuffChoice::ok(int x) {
    // A second press after the offer has closed must neither spend a card nor bestow the blessing
    // again.
    if (!buffGo.visible()) return;
    const bool boosted = x == 1;
    // Without a card the offer stays open, and the player can still take the blessing free.
    if (boosted && !spendAdCard()) return Float(noAdCardRefusal);
    buffGo.hide();
    MoTaFight::single->accept(selected(), boosted ? boostFactor : 1);
}

void BuffChoice::draw() {
    const QualityInfo& level = nth(qualityTable, curBuffLv);
    buffLvText.set(tinted(formatted("{0}星界赐福", level.name), level.quality));
    curChoiceText.set(formatted("当前选择：{0}", selected().name()));
    adCardText_.set(formatted("持有广告卡 {0}", adCardsHeld()));

    std::vector<Row> rows;
    for (int kind = 1; kind <= Blessing::kindCount; ++kind)
        rows.push_back(rowOf({curBuffLv, kind}, kind == curChoice));
    offers_.set(std::move(rows));
}

} // namespace morvane
