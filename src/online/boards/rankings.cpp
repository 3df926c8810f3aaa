/*
 * Builds the queries for public records, finds the signed-in player among the rows, and turns what
 * other players wrote into label text. Fresh rows bring title and name as separate fields, while
 * kept lines are first split by lineParts() and their title and name picked out again. Both ways
 * end in shownTitle() and shownName(), where a title that is not empty stands unchanged only if it
 * equals one built from the title table.
 */
#include "online/boards/rankings.h"

#include "online/public_record.h"
#include "platform/names.h"
#include "platform/rich_text.h"
#include "platform/text.h"
#include "rules/titles.h"

#include <algorithm>
#include <span>

namespace morvane {
namespace {

constexpr Long sanctionedLevel = -1;
constexpr Long impossibleAge = 106386623;

// Visits every title at every tier, the last one included. There is no early exit, so callers
// gather their result in a captured variable.
template <class Each>
void forEachTitle(Each each) {
    for (const TitleInfo& info : titleTable)
        for (int tier = 1; tier <= titleTierCount; ++tier) each(titleText(info.title, tier));
}

bool isTitle(std::string_view text) {
    bool found = false;
    forEachTitle([&](const std::string& title) { found = found || text == title; });
    return found;
}

/// Another player's text in place of a title is shown as a name is, so that it cannot turn the name after it
/// around, in the room of the longest of the game's titles.
std::string shownTitle(const std::string& text) {
    // No title is a normal case and stays empty instead of being shown as a name.
    if (text.empty() || isTitle(text)) return text;
    std::size_t room = 0;
    forEachTitle([&](const std::string& title) { room = std::max(room, utf16Length(plainText(title))); });
    return shownName(text, room);
}

/// The longest of the game's titles that `text` begins with; "" for none.
std::string titleAtStartOf(std::string_view text) {
    // The longest match matters where one title begins another: with the shorter, the rest of the
    // real title would be taken for the player's text.
    std::string found;
    forEachTitle([&](const std::string& title) {
        if (text.starts_with(title) && title.size() > found.size()) found = title;
    });
    return found;
}

std::string joined(std::span<const LinePart> parts) {
    std::string text;
    for (const LinePart& part : parts) text += part.text;
    return text;
}

// A kept line without a single isolated name is no line that the game made of names: all of it is one.
std::string shownTitleAndName(std::vector<LinePart> parts) {
    std::string title;
    // Only text outside an isolated name can hold a title of the game's. If the title was all of
    // that part, the part is dropped, so that it is not mistaken for the name below.
    if (!parts.empty() && !parts.front().name) {
        title = titleAtStartOf(parts.front().text);
        parts.front().text.erase(0, title.size());
        if (parts.front().text.empty()) parts.erase(parts.begin());
    }
    if (parts.empty()) return title + shownName("");
    // The last part is the name, and whatever is left before it is a title of the player's own.
    // Two isolated names in a row thus become title and name.
    const std::string name = parts.back().text;
    parts.pop_back();
    const std::string another = joined(parts);
    return title + shownTitle(another) + shownName(name);
}

} // namespace

Query unsanctionedPlayers() {
    return Query(publicRecordClass).whereNotEqual("Lv", sanctionedLevel);
}

Query boardPlayers() {
    return unsanctionedPlayers().whereLess("Day", impossibleAge);
}

// The query is taken by value, so the coroutine has its own copy across both waits; `services`
// must outlive them. If the sign-in throws, no query is sent.
Task<Ranking> Ranking::fetch(Services& services, Query query) {
    Ranking ranking;
    ranking.user = co_await services.accounts.signedInUser();
    ranking.rows = co_await services.backend.find(query);
    co_return ranking;
}

int Ranking::ownPlace() const {
    // ownRow() points into `rows`, so the difference is the index: the third row gives 2 + 1 = 3.
    const BackendRow* own = ownRow();
    return own ? static_cast<int>(own - rows.data()) + 1 : 0;
}

const BackendRow* Ranking::ownRow() const {
    for (const BackendRow& row : rows)
        if (row.text("userId") == user.objectId) return &row;
    return nullptr;
}

std::string shownText(const BackendRow& row, std::string_view key) {
    return literal(row.text(key));
}

std::string titleAndName(const BackendRow& row) {
    return shownTitle(row.text("ChengHao")) + shownName(row.text("userName"));
}

std::string shownKeptLine(std::string_view kept) {
    std::vector<LinePart> parts = lineParts(kept);
    // Searches from the back, since the game's own text follows the last name. base() of the
    // reverse iterator is the part after that name: for title, name, result it is the result.
    const auto lastName = std::ranges::find_if(parts.rbegin(), parts.rend(), &LinePart::name);
    if (lastName == parts.rend()) return shownTitleAndName(std::move(parts));
    const auto tail = lastName.base();
    // Copied before the erase, which destroys the parts that the span looks at.
    const std::string ownText = joined(std::span<const LinePart>(tail, parts.end()));
    parts.erase(tail, parts.end());
    return shownTitleAndName(std::move(parts)) + shownLine(ownText);
}

std::string shownKeptOwnerAndPet(std::string_view kept) {
    constexpr std::string_view of = "的";
    std::vector<LinePart> parts = lineParts(kept);
    const std::size_t count = parts.size();
    // The count is tested first, as the later tests index the last two parts.
    if (count < 2 || !parts.back().name || parts[count - 2].name || !parts[count - 2].text.ends_with(of))
        return shownName(joined(parts));
    const std::string pet = parts.back().text;
    parts.pop_back();
    // For an owner without a title the parts are name, "的", name. Cutting "的" empties the middle
    // one, which must go so that the owner's name is last for shownTitleAndName().
    parts.back().text.erase(parts.back().text.size() - of.size());
    if (parts.back().text.empty()) parts.pop_back();
    return shownTitleAndName(std::move(parts)) + std::string(of) + shownName(pet);
}

std::string shownKeptFigure(std::string_view kept) {
    constexpr std::size_t longestFigure = 20;
    // Tests the characters and the length in bytes, not the grammar: "1.5E+10" passes, and so does
    // an empty string.
    const bool figure = kept.size() <= longestFigure && kept.find_first_not_of("0123456789.+-E") == kept.npos;
    return figure ? std::string(kept) : shownName(kept);
}

} // namespace morvane
