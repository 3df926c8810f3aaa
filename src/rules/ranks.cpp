/*
 * Finds a rank by path level or by the name in the live record, starting from the lowest as the
 * fallback.
 */
#include "rules/ranks.h"

#include "rules/tables.h"
#include "state/player_manager.h"

namespace morvane {

const Rank& rankEarnedBy(Long highestPathLevel) {
    const Rank* earned = &rankLadder.front();
    // The last match wins, so the ladder must rise: level 13 passes 0, 4, 8 and 12 and earns
    // "高阶术士".
    for (const Rank& rank : rankLadder)
        if (highestPathLevel >= rank.pathLevel) earned = &rank;
    return *earned;
}

const Rank& currentRank() {
    const Rank* named = findNamed(rankLadder, player().wenDaoData.ZhiJie);
    return named != nullptr ? *named : rankLadder.front();
}

} // namespace morvane
