#include "online/boards/rankings.h"

#include "online/public_record.h"
#include "platform/names.h"
#include "platform/text.h"
#include "rules/titles.h"

namespace morvane {
namespace {

constexpr Long sanctionedLevel = -1;
constexpr Long impossibleAge = 106386623;

bool isTitle(std::string_view text) {
    for (const TitleInfo& info : titleTable)
        for (int tier = 1; tier <= titleTierCount; ++tier)
            if (text == titleText(info.title, tier)) return true;
    return false;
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

std::string titleAndName(const BackendRow& row) {
    const std::string title = row.text("ChengHao");
    return (isTitle(title) ? title : literal(title)) + shownName(row.text("userName"));
}

} // namespace morvane
