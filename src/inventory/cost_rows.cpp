/*
 * Builds the rows that set what is held against what a cost needs. StockSnapshot draws from counts
 * copied by take, so its rows change only when a new copy is made.
 */
#include "inventory/cost_rows.h"

#include "platform/text.h"

namespace morvane {

Row costRow(std::string_view name, std::string sprite, Long have, Long need) {
    Row row;
    row.title = name;
    row.detail = formatted("{0}/{1}", have, need);
    row.sprite = std::move(sprite);
    row.value = share(have, need, 1);
    // A need of 0 is met by any stock that is not negative, but such a row is left unmarked.
    row.enabled = have >= need;
    row.marked = need > 0;
    return row;
}

void StockSnapshot::take(std::span<const Amount> cost) {
    for (const Amount& need : cost) counts_[need.stock] = held(need.stock);
}

std::vector<Row> StockSnapshot::rows(std::span<const Amount> cost) const {
    std::vector<Row> rows;
    for (const Amount& need : cost) {
        const auto copy = counts_.find(need.stock);
        // A stock that was never taken counts as 0.
        const Long have = copy == counts_.end() ? 0 : copy->second.get();
        rows.push_back(costRow(nameOf(need.stock), spriteOf(need.stock), have, need.count));
    }
    return rows;
}

bool StockSnapshot::covers(std::span<const Amount> cost) {
    // Copying first makes rows drawn afterwards show the stocks on which this answer rests.
    take(cost);
    return affordable(cost);
}

} // namespace morvane
