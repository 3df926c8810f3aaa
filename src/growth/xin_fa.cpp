/*
 * Rebuilds the mind-method panel from the player's record each time it is opened, and changes
 * nothing in that record. Rows and total are filled in before the page is shown.
 */
#include "growth/xin_fa.h"

#include "attributes/bonuses.h"
#include "platform/text.h"
#include "rules/items/items.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

std::string gainText(Long experience) {
    return formatted("星力获取+{0}", experience);
}

} // namespace

void XinFa::expose(Exposer& ui) {
    ui.view("page", page);
    ui.widget("methods", methods_);
    ui.widget("zongJiXinLiHuoQuText", zongJiXinLiHuoQuText);
    ui.handler("openXinFa", [this] { openXinFa(); });
}

void XinFa::openXinFa() {
    std::vector<Row> rows;
    Long total = 0;
    for (const MindMethodBonus& method : mindMethodBonuses) {
        const Long level = player().xinFa.*method.level;
        // The row below prints this same product, so the total matches the sum of the rows: 5
        // experience at level 3 adds 15 to both.
        total += method.experience * level;
        rows.push_back({.title = std::string(method.name),
                        .detail = gainText(method.experience * level),
                        .note = std::to_string(level),
                        .sprite = spriteOf(method.book)});
    }
    methods_.set(std::move(rows));
    zongJiXinLiHuoQuText.set(gainText(total));
    page.show();
}

} // namespace morvane
