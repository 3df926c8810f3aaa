// Says under the totals what the tower blessing adds to them. The blessing ends only when the tower is next
// opened on a later day, so until then one picked on an earlier day still counts, and the totals drop when it
// is cleared: the note tells the player so.
#pragma once

#include "platform/date_time.h"
#include "platform/widgets.h"
#include "state/records.h"

#include <string>

namespace morvane {

/// Empty while no blessing is held.
std::string blessingNote(const Data::PlayerSaveData& save, DateTime today);

/// Writes the live record's note into `note`, which is hidden while the note is empty.
void showBlessingNote(Label& note, DateTime today);

} // namespace morvane
