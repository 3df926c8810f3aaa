// What the worn equipment contributes to the character's totals.
#pragma once

#include "attributes/totals_mode.h"
#include "rules/stats.h"

#include <span>

namespace morvane {

struct EquipmentTotals {
    PerStat amounts;        ///< With enhancement and the bar's own percentages.
    PerStat totalPercents;  ///< The daggers' penalties on the character's totals: 0 or less.
    float allStatsRate = 0; ///< From pieces above +15.
    Long fame = 0;
};

EquipmentTotals equipmentTotals(std::span<const Data::WuPinData> bar, TotalsMode mode);

} // namespace morvane
