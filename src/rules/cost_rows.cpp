#include "rules/cost_rows.h"

#include "platform/numbers.h"
#include "platform/text.h"
#include "rules/tables.h"

#include <algorithm>
#include <limits>

namespace morvane {
namespace {

/// What is held over what is needed, in single precision and not clamped: a bar draws anything from 1 up as
/// full, and the views give it the quotient itself. A need of 0 is covered: infinitely when anything is
/// held, and once, a full bar, when nothing is.
float coverage(Long have, Long need) {
    if (need == 0) return have > 0 ? std::numeric_limits<float>::infinity() : 1.0f;
    return f32(have) / f32(need);
}

} // namespace

Row costRow(std::string_view name, std::string sprite, Long have, Long need) {
    return {.title = std::string(name),
            .detail = formatted("{0}/{1}", have, need),
            .sprite = std::move(sprite),
            .value = coverage(have, need),
            .enabled = have >= need,
            .marked = need > 0};
}

std::vector<Row> costRows(std::span<const Amount> cost) {
    StockSnapshot present;
    present.take(cost);
    return present.rows(cost);
}

void StockSnapshot::take(std::span<const Amount> cost) {
    for (const Amount& need : cost) counts_[need.stock] = held(need.stock);
}

std::vector<Row> StockSnapshot::rows(std::span<const Amount> cost) const {
    return rowsOf(cost, [this](const Amount& need) {
        const auto copy = counts_.find(need.stock);
        const Long have = copy == counts_.end() ? 0 : copy->second.get();
        return costRow(nameOf(need.stock), spriteOf(need.stock), have, need.count);
    });
}

bool StockSnapshot::covers(std::span<const Amount> cost) {
    take(cost);
    return affordable(cost);
}

bool StockSnapshot::shows(std::span<const Amount> cost) const {
    return std::ranges::all_of(cost, [this](const Amount& need) {
        const auto copy = counts_.find(need.stock);
        return copy != counts_.end() && copy->second.get() >= need.count;
    });
}

} // namespace morvane
