// When the event is on, and how each of its days is divided: tries until 20:00, boards and claims after it.
#pragma once

#include "platform/masked_prefs.h"

namespace morvane {

/// Both moments belong to the event.
DateTime eventStart();
DateTime eventEnd();

// None of the three includes the moments at which it begins and ends.
bool isTryTime(DateTime now);
bool isBoardTime(DateTime now);
bool isClaimTime(DateTime now);

/// Whether a daily reset is due, which it is not when either the save or the device has seen today. If so,
/// both are stamped.
[[nodiscard]] bool beginsNewDay(DateTime now, DateTime& inRecord, MaskedPrefs& prefs, std::string_view key);

} // namespace morvane
