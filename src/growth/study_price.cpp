/*
 * Turns a price into rows for display, one for each currency in the price's order, setting what is
 * held against what is needed; it pays nothing.
 */
#include "growth/study_price.h"

#include "platform/text.h"

namespace morvane {

std::vector<Row> priceRows(const StudyPrice& price) {
    std::vector<Row> rows;
    for (const Amount& need : price)
        rows.push_back({.title = std::string(nameOf(need.stock)),
                        .detail = formatted("{0}/{1}", held(need.stock), need.count),
                        .sprite = spriteOf(need.stock),
                        .value = share(held(need.stock), need.count, 1),
                        .marked = need.affordable()});
    return rows;
}

} // namespace morvane
