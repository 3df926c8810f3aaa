// Daily limits renew when their owner next looks at the calendar and finds a later day than the one on which
// they last renewed. The day is the one of `Component::today()`, the steady count in the device's zone.
#pragma once

#include "state/player_manager.h"

namespace morvane {

/// True once for each day, which it notes in `lastDay`.
[[nodiscard]] inline bool beginsNewDay(DateTime& lastDay, DateTime today) {
    if (!isLaterDay(lastDay, today)) return false;
    lastDay = today;
    return true;
}

} // namespace morvane
