// When the event is on, and how each of its days is divided: tries until 20:00, boards and claims after it.
#pragma once

#include "platform/date_time.h"

namespace morvane {

/// Both moments belong to the event.
DateTime eventStart();
DateTime eventEnd();
bool isEventOn(DateTime now);

// None of the three includes the moments at which it begins and ends.
bool isTryTime(DateTime now);
bool isBoardTime(DateTime now);
bool isClaimTime(DateTime now);

} // namespace morvane
