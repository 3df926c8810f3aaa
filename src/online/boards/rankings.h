// Asking for the public records in some order, and reading other players' rows, which may hold anything.
#pragma once

#include "platform/services.h"
#include "state/records/online.h"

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

    /// What `describe` says of each row in the first ten places, as the live record keeps a board.
    template <class Describe>
    Data::PaiHangBangData::Lines topLines(Describe describe) const {
        Data::PaiHangBangData::Lines lines;
        for (std::size_t i = 0; i < lines.size() && i < rows.size(); ++i) lines[i] = describe(rows[i]);
        return lines;
    }

    BackendRows rows;
    User user;
};

/// A key's value for a rich-text label: it shows as it was written, and as nothing when it is missing.
std::string shownText(const BackendRow& row, std::string_view key);
/// The title and then the name. Only one of the game's own titles keeps its colour.
std::string titleAndName(const BackendRow& row);

// A board's lines as the save keeps them, shown again by the rules that made them, whatever the save holds
// now: each name as shownName() shows one, and a title as titleAndName() does. What does not have the shape
// that the game gave it is shown as one name.

/// What titleAndName() made, and then text of the game's own, such as a result.
std::string shownKeptLine(std::string_view kept);
/// "{title}{name}的{pet}".
std::string shownKeptOwnerAndPet(std::string_view kept);
/// A figure of the game's, such as an age: as it is where it is one.
std::string shownKeptFigure(std::string_view kept);

} // namespace morvane
