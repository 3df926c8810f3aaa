// Asking for the public records in some order, and reading other players' rows, which may hold anything.
#pragma once

#include "platform/services.h"

namespace morvane {

/// Every player but those whom the operator has marked with the level -1.
Query unsanctionedPlayers();
/// Those of them who may stand on a board: an age of two centuries comes from a forged or unset date.
Query boardPlayers();

/// The answer to such a query, as the signed-in player sees it.
struct Ranking {
    static Task<Ranking> fetch(Services& services, Query query);

    /// From 1; 0 when the player is not among the rows. The backend keeps one row for each player.
    int ownPlace() const;
    /// Null when the player is not among the rows.
    const BackendRow* ownRow() const;

    BackendRows rows;
    User user;
};

/// A key's value for a rich-text label: it shows as it was written, and as nothing when it is missing.
std::string shownText(const BackendRow& row, std::string_view key);
/// The title and then the name. Only one of the game's own titles keeps its colour.
std::string titleAndName(const BackendRow& row);

} // namespace morvane
