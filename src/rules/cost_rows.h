// A price on screen: what the player holds against what is needed.
#pragma once

#include "platform/widgets.h"
#include "rules/stocks.h"

#include <map>

namespace morvane {

/// "3000/50000" with its bar, whose value is what is held over what is needed, unclamped: 2.5 for
/// 25000/10000. The row is enabled when the need is covered, and marked when there is a need.
Row costRow(std::string_view name, std::string sprite, Long have, Long need);
/// One row for each stock, by the live record.
std::vector<Row> costRows(std::span<const Amount> cost);

/// A panel's copy of the stocks that it spends, so that its figures stand still while the player reads.
class StockSnapshot {
public:
    /// Copies the stocks that a cost names from the live record.
    void take(std::span<const Amount> cost);
    /// One row for each stock; one that was never copied reads 0.
    std::vector<Row> rows(std::span<const Amount> cost) const;
    /// Whether the player can pay. The copy is taken afresh, since the stocks may have been spent elsewhere.
    [[nodiscard]] bool covers(std::span<const Amount> cost);
    /// Whether the copy, as the player last saw it, covers the cost. The copy stays as it is.
    [[nodiscard]] bool shows(std::span<const Amount> cost) const;

private:
    std::map<Stock, MaskedLong> counts_;
};

} // namespace morvane
