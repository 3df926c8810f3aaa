/*
 * Defines the age board and the pet board. For each, a query selects the rows, a remember function
 * turns them into lines in the player's cache, and a show function draws from that cache alone,
 * without needing the rows again. Kept lines are taken apart and cleaned once more when shown, so
 * the wording that is written and the parsing that reads it must change together.
 */
#include "online/boards/boards.h"

#include "online/public_record.h"
#include "platform/names.h"
#include "platform/text.h"
#include "rules/pet_stats.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

constexpr int rowsFetched = 50;
/// The place of a player who is not among the rows fetched.
constexpr int unplaced = 100001;

// A reference into the player's own record, so what the remember functions assign becomes part of
// the player's state.
Data::PaiHangBangData& cache() {
    return player().paiHangBang;
}

std::string ageOf(const BackendRow& row) {
    return shownText(row, "Day");
}

void rememberAges(const Ranking& ranking, DateTime now) {
    const BackendRow* own = ranking.ownRow();
    cache().suiYueBangNames = ranking.topLines(titleAndName);
    cache().suiYueBangDays = ranking.topLines(ageOf);
    cache().mySuiYueLv = own ? ranking.ownPlace() : unplaced;
    // Without a row of their own, players see an age worked out locally from the current time.
    cache().mySuiYue = own ? ageOf(*own) : std::to_string(ageInMinutes(now));
}

// A filled place always has an age, though it may have no name.
void showAges(BoardLines& top, Label& ownLine) {
    for (std::size_t i = 0; i < BoardLines::places; ++i)
        if (const std::string& age = cache().suiYueBangDays[i]; !age.empty())
            top.set(i, formatted("排名{0}:{1}({2}岁月)", i + 1, shownKeptLine(cache().suiYueBangNames[i]),
                                 shownKeptFigure(age)));
    const int place = cache().mySuiYueLv;
    // Both 0 and the unplaced mark read as 50+, a text that has to follow rowsFetched if that
    // changes.
    const std::string placeText = place == 0 || place == unplaced ? "50+" : std::to_string(place);
    ownLine.set(formatted("我的排名:{0}({1}岁月)", placeText, shownKeptFigure(cache().mySuiYue.get())));
}

std::string petGrade(Long quality, std::string_view growth) {
    return formatted("({0})({1})", petQualityLabel(quality), growth);
}

/// What petGrade() made, shown again: one of its labels, and a figure.
std::string shownKeptGrade(std::string_view kept) {
    // Runs one past the highest quality, because petGradeOf() uses that number for anything off
    // the scale. The label includes the second opening bracket, so cutting it and the final
    // bracket from "(X)(123)" leaves 123. The size test keeps the length of the cut from dropping
    // below zero.
    for (Long quality = 0; quality <= maxPetQuality + 1; ++quality) {
        const std::string label = formatted("({0})(", petQualityLabel(quality));
        if (kept.starts_with(label) && kept.ends_with(')') && kept.size() > label.size())
            return petGrade(quality,
                            shownKeptFigure(kept.substr(label.size(), kept.size() - label.size() - 1)));
    }
    // Text that does not have the form of a grade is shown as a name instead.
    return shownName(kept);
}

/// "我的", the pet's name and then its grade, as rememberPets() made it.
std::string shownKeptOwnPet(std::string_view kept) {
    constexpr std::string_view mine = "我的";
    const std::vector<LinePart> parts = lineParts(kept);
    // Expects exactly plain text, a name and plain text again; any other shape is treated as one
    // name.
    if (parts.size() != 3 || parts[0].text != mine || !parts[1].name || parts[2].name) return shownName(kept);
    return std::string(mine) + shownName(parts[1].text) + shownKeptGrade(parts[2].text);
}

/// Anything but a quality of the scale gets the label of those beyond it.
std::string petGradeOf(const BackendRow& row) {
    Long quality = 0;
    while (quality <= maxPetQuality && row.text("BBPinZhi") != std::to_string(quality)) ++quality;
    return petGrade(quality, shownText(row, "BBChengZhang"));
}

std::string ownerAndPet(const BackendRow& row) {
    return formatted("{0}的{1}", titleAndName(row), shownName(row.text("BBName")));
}

// Without a row, the line is built from the player's current pet, with its magic strength as the
// growth figure.
std::string ownPet(const BackendRow* row) {
    if (row) return shownName(row->text("BBName")) + petGradeOf(*row);
    const Data::ChongWuData& pet = player().chongWuData;
    return shownName(pet.name.get()) + petGrade(pet.pinZhi, numberText(petMagicStrength(pet)));
}

void rememberPets(const Ranking& ranking, DateTime /*now*/) {
    const BackendRow* own = ranking.ownRow();
    cache().chongWuBangNames = ranking.topLines(ownerAndPet);
    cache().chongWuBangPinZhi = ranking.topLines(petGradeOf);
    cache().myChongWuLv = own ? ranking.ownPlace() : unplaced;
    // The prefix is stored with the line, and shownKeptOwnPet() looks for exactly this text when
    // it takes the line apart.
    cache().myPinZhi = "我的" + ownPet(own);
}

void showPets(BoardLines& top, Label& ownLine) {
    for (std::size_t i = 0; i < BoardLines::places; ++i)
        if (const std::string& name = cache().chongWuBangNames[i]; !name.empty())
            top.set(i, shownKeptOwnerAndPet(name) + shownKeptGrade(cache().chongWuBangPinZhi[i]));
    const std::string& own = cache().myPinZhi.get();
    // An empty record clears the label instead of going through the parser.
    ownLine.set(own.empty() ? "" : shownKeptOwnPet(own));
}

Query oldestPlayers() {
    return boardPlayers().descending("Day").limit(rowsFetched);
}

Query bestPets() {
    return byPet(boardPlayers()).limit(rowsFetched);
}

} // namespace

constexpr Board ageBoard{{"suiYuePaiHangDate", 1}, oldestPlayers, rememberAges, showAges};
constexpr Board petBoard{{"chongWuPaiHangDate", 1}, bestPets, rememberPets, showPets};

// Stands outside the unnamed namespace, so other files can order a query of their own in the same
// way as this board.
Query byPet(Query players) {
    return players.descending("BBPinZhi").descending("BBChengZhang").descending("updatedAt");
}

} // namespace morvane
