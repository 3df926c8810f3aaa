// The two leaderboards: whom each ranks, what the live record keeps of it, and how its lines read.
#pragma once

#include "online/boards/board_lines.h"
#include "online/boards/rankings.h"
#include "online/request_cooldown.h"

namespace morvane {

struct Board {
    RequestCooldown cooldown;
    Query (*query)();
    /// Puts a fetched ranking into the live record.
    void (*remember)(const Ranking& ranking, DateTime now);
    /// Shows what the live record remembers.
    void (*show)(BoardLines& top, Label& ownLine);
};

/// The oldest saves (sui yue).
extern const Board ageBoard;
/// The best active pets (chong wu).
extern const Board petBoard;

/// Orders players by their pets: quality, then growth, then whoever uploaded last.
Query byPet(Query players);

} // namespace morvane
