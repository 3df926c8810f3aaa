// Daily limits renew when their owner next looks at the calendar and finds another date, an earlier one too.
#pragma once

#include "state/player_manager.h"

namespace morvane {

/// True once for each day, which it notes in `lastDay`.
[[nodiscard]] inline bool beginsNewDay(DateTime& lastDay, DateTime now) {
    if (IsOneDay(lastDay, now)) return false;
    lastDay = now;
    return true;
}

} // namespace morvane
