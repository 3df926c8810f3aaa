#include "online/boards/rankings.h"

#include "online/public_record.h"
#include "platform/names.h"
#include "platform/rich_text.h"
#include "platform/text.h"
#include "rules/titles.h"
#include "state/player_manager.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr Long sanctionedLevel = -1;
constexpr Long impossibleAge = 106386623;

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
    if (text.empty() || isTitle(text)) return text;
    std::size_t room = 0;
    forEachTitle([&](const std::string& title) { room = std::max(room, utf16Length(plainText(title))); });
    return shownName(text, room);
}

} // namespace

Query unsanctionedPlayers() {
    return Query(publicRecordClass).whereNotEqual("Lv", sanctionedLevel);
}

Query boardPlayers() {
    return unsanctionedPlayers().whereLess("Day", impossibleAge);
}

Task<Ranking> Ranking::fetch(Services& services, Query query) {
    Ranking ranking;
    ranking.user = co_await services.accounts.signedInUser();
    ranking.rows = co_await services.backend.find(query);
    co_return ranking;
}

int Ranking::ownPlace() const {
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

std::string ownTitleAndName() {
    return shownTitle(player().chengHao.get()) + shownName(player().name.get());
}

std::string titleAndName(const BackendRow& row) {
    return shownTitle(row.text("ChengHao")) + shownName(row.text("userName"));
}

} // namespace morvane
