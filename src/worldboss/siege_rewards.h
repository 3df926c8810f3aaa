// What the daily siege claims pay. Nothing here tests for room or saves.
#pragma once

#include "online/boards/rankings.h"
#include "platform/random.h"

namespace morvane {

/// By how many players have killed the clone, and by the player's own share of its health. An unusable
/// number throws before anything is paid.
void payCloneReward(const Ranking& byPercent, Random& random);
/// While the shared boss lives.
void paySharedReward(const Ranking& byDamage, Random& random);
/// Once it is dead: with equipment, pills and both siege titles.
void payKillReward(const Ranking& byDamage, Random& random);

} // namespace morvane
