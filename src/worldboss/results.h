// What the event keeps on the backend: the shared boss's row, and each player's results in the public record.
// A task works on copies of its own, so any number may be under way.
#pragma once

#include "online/boards/rankings.h"
#include "platform/component.h"

#include <optional>

namespace morvane {

class Duel;

/// Keys of the public record.
namespace result_key {
inline constexpr const char* killTime = "worldBossKillTime"; ///< The seconds of the last try at the clone.
inline constexpr const char* percent = "worldBossPersent";   ///< The share of its health that the try took.
inline constexpr const char* killed = "worldBossKill";       ///< "true" or "false".
inline constexpr const char* damage = "worldBoss2Dmg";       ///< To the shared boss, over all tries.
} // namespace result_key

/// Nothing when the operator has not set the boss up.
Task<std::optional<BackendRow>> fetchSharedBoss(Backend& backend);
/// In one step of the backend, so that players who finish together lose no damage. Gives the health left,
/// or nothing when there was no boss to wound.
Task<std::optional<Long>> woundSharedBoss(Backend& backend, Log& log, Long damage);

/// The players who may stand on a siege board, the highest `key` first.
Query siegeRanking(const char* key);

/// Both take what they need of the duel before their first wait. Neither is tried again when it fails.
Task<> uploadCloneTry(Engine& engine, const Duel& duel);
/// Gives the shared boss's health after the try's damage, or nothing when the try did not lower it.
Task<std::optional<Long>> uploadSharedTry(Engine& engine, const Duel& duel);

} // namespace morvane
