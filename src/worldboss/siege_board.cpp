/*
 * Shows a ranking from lines kept in the player's record and fetches new ones only when they are
 * due. `open` shows the page, fetches and remembers the ranking if needed, then fills the widgets
 * from the record, so fresh and kept results take the same path. The two `Kind` constants supply
 * all that differs between the boards: query, line format, record fields and date key.
 */
#include "worldboss/siege_board.h"

#include "platform/names.h"
#include "platform/text.h"
#include "state/player_manager.h"
#include "worldboss/event_calendar.h"
#include "worldboss/results.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr std::string_view noData = "云端无数据";

} // namespace

// The percentage is a whole number of at most 100, so ties are to be expected and the shorter time
// decides them.
const SiegeBoard::Kind SiegeBoard::clone{
    "gongJianPaiHangDate",
    []() -> Query { return siegeRanking(result_key::percent).ascending(result_key::killTime); },
    [](const BackendRow& row) {
        // The time in its plain float form, as the board's rows hold it.
        return formatted(":{0}%({1}s)", shownText(row, result_key::percent),
                         shownText(row, result_key::killTime));
    },
    &Data::PaiHangBangData::gongJianMsg,
    &Data::PaiHangBangData::myGongJianMsg,
};

const SiegeBoard::Kind SiegeBoard::shared{
    "gongJianPaiHangDate1",
    [] { return siegeRanking(result_key::damage); },
    [](const BackendRow& row) { return ":" + shownText(row, result_key::damage); },
    &Data::PaiHangBangData::gongJianMsg1,
    &Data::PaiHangBangData::myGongJianMsg1,
};

void SiegeBoard::expose(Exposer& ui, const std::string& suffix) {
    ui.view("gongJianBangGo" + suffix, gongJianBangGo);
    ui.widget("topText" + suffix, topText.list);
    ui.widget("myMsgText" + suffix, myMsgText);
    ui.widget("ownHint" + suffix, ownHint_);
}

Task<> SiegeBoard::open(Engine& engine) {
    gongJianBangGo.show();
    // Set before the wait, so that the open page already has a hint while the ranking is being
    // fetched.
    showOwnHint();
    const DateTime now = engine.clock.now();
    if (isBoardTime(now) && !IsOneDay(engine.prefs.getDate(kind_.fetchDateKey), now)) {
        const Query query = kind_.query();
        const Ranking ranking = co_await Ranking::fetch(*engine.services, query);
        remember(ranking);
        // Stamped only once the lines are remembered: a fetch that throws leaves the old date, and
        // the next opening tries again.
        engine.prefs.setDate(kind_.fetchDateKey, now);
    }
    show();
}

void SiegeBoard::remember(const Ranking& ranking) const {
    player().paiHangBang.*kind_.lines =
        ranking.topLines([this](const BackendRow& row) { return titleAndName(row) + kind_.result(row); });
    const BackendRow* own = ranking.ownRow();
    // A player without a row gets the `noData` text as the own line, which replaces any result
    // from an earlier evening.
    player().paiHangBang.*kind_.ownLine =
        own ? shownName(own->text("userName")) + kind_.result(*own) : std::string(noData);
}

void SiegeBoard::show() {
    const Data::PaiHangBangData::Lines& lines = player().paiHangBang.*kind_.lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!lines.at(i).empty()) topText.set(i, shownKeptLine(lines.at(i)));
    const std::string own = (player().paiHangBang.*kind_.ownLine).get();
    // An empty line and the `noData` text carry no name or result, so they go to the label as they
    // are.
    myMsgText.set(own.empty() || own == noData ? own : shownKeptLine(own));
    showOwnHint();
}

// Lines kept from an earlier evening may come without the player's own, which was not on the board then.
void SiegeBoard::showOwnHint() {
    const Data::PaiHangBangData::Lines& lines = player().paiHangBang.*kind_.lines;
    const bool anyPlace = std::ranges::any_of(lines, [](const std::string& line) { return !line.empty(); });
    ownHint_.set(anyPlace ? "暂无你的成绩" : "尚未取得榜单");
}

} // namespace morvane
