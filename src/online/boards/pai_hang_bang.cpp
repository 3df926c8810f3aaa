/*
 * Drives a panel with two boards and two daily rewards. Opening it selects the age tab, and
 * selecting a tab launches a refresh, which asks the backend only when the board's cooldown is
 * over but then shows the live record either way. Both rewards go through claimedToday() first.
 * The flat one pays at once, while the placed one has to wait for a ranking of its own and holds
 * claiming_ meanwhile.
 */
#include "online/boards/pai_hang_bang.h"

#include "online/in_flight.h"
#include "platform/text.h"
#include "rules/stocks.h"
#include "state/daily_days.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

constexpr int ageTab = 0, petTab = 1;

constexpr std::string_view welfareKey = ageBoardRewardDayKey;
constexpr std::string_view petRewardKey = petBoardRewardDayKey;
constexpr std::string_view alreadyClaimed = "今日已领取福利";

struct PetPrize {
    Long qualityBooks, advancedFeed;
};

/// By place; entry 0 is for everyone who has none.
constexpr std::array<PetPrize, BoardLines::places + 1> petPrizes{
    {{10, 1}, {30, 3}, {25, 3}, {20, 3}, {15, 2}, {15, 2}, {15, 2}, {15, 2}, {15, 2}, {15, 2}, {15, 2}}};

} // namespace

void PaiHangBang::expose(Exposer& ui) {
    ui.widget("paiHangBangGo", paiHangBangGo);
    ui.widget("suiYueBangGo", suiYueBangGo);
    ui.widget("chongWuBangGo", chongWuBangGo);
    ui.widget("suiYueTop", suiYueTop.list);
    ui.widget("chongWuTop", chongWuTop.list);
    ui.widget("mySuiYuePaiHangText", mySuiYuePaiHangText);
    ui.widget("myChongWuPaiHangText", myChongWuPaiHangText);
    ui.widget("suiYueRewardText", suiYueRewardText);
    ui.widget("chongWuRewardText", chongWuRewardText);
    ui.widget("suiYueRewardBt", suiYueRewardBt);
    ui.widget("chongWuRewardBt", chongWuRewardBt);
    ui.handler("open", [this] { open(); });
    ui.handler("close", [this] { paiHangBangGo.hide(); });
    ui.handler("qieHuanBangDan", [this](int x) { qieHuanBangDan(x); });
    ui.handler("getReward", [this] { getReward(); });
    ui.handler("getReward1", [this] { getReward1(); });
}

void PaiHangBang::open() {
    paiHangBangGo.show();
    for (Button* button : {&suiYueRewardBt, &chongWuRewardBt}) button->setInteractable(true);
    for (Label* message : {&suiYueRewardText, &chongWuRewardText}) message->set("");
    qieHuanBangDan(ageTab);
}

void PaiHangBang::qieHuanBangDan(int x) {
    // Any other number would hide both boards and still refresh the pet board.
    if (x != ageTab && x != petTab) return;
    suiYueBangGo.setVisible(x == ageTab);
    chongWuBangGo.setVisible(x == petTab);
    x == ageTab ? refreshPaiHang() : refreshPaiHang1();
}

void PaiHangBang::getReward() {
    if (claimedToday(player().paiHangBang.reward1RefreshTime, welfareKey))
        return suiYueRewardText.set(alreadyClaimed);
    Amount{Stock::qualityBooks, 10}.grant();
    player().paiHangBang.reward1RefreshTime = today();
    prefs().stageDate(welfareKey, today());
    suiYueRewardText.set("领取福利-品质刷新书x10");
    suiYueRewardBt.setInteractable(false);
}

void PaiHangBang::getReward1() {
    // The claim's day is written only after the ranking has arrived, so until then claimedToday()
    // would let a second press through and pay twice.
    if (claiming_) return;
    if (claimedToday(player().paiHangBang.reward2RefreshTime, petRewardKey))
        return chongWuRewardText.set(alreadyClaimed);
    // The day is taken at the press, so an answer that arrives after midnight still counts for the
    // day of the claim.
    launch(payPetReward(today()));
}

// The wait counts from before the request. A fetch that throws leaves at the co_await, so the
// cooldown is not restarted and the next refresh may ask again. `top` and `ownLine` are references
// and must outlive the wait.
Task<> PaiHangBang::refresh(Board board, BoardLines& top, Label& ownLine) {
    const DateTime began = now();
    if (board.cooldown.over(prefs(), began)) {
        const Query query = board.query();
        const Ranking ranking = co_await Ranking::fetch(services(), query);
        board.remember(ranking, now());
        board.cooldown.restart(prefs(), began);
    }
    board.show(top, ownLine);
}

// Unlike the board, the reward also ranks the players whose age is impossible.
Task<> PaiHangBang::payPetReward(DateTime claimedAt) {
    // Lives in the coroutine's frame, so it lasts until the reward is paid or the fetch throws.
    const InFlight claim(claiming_);
    const Query topTen = byPet(unsanctionedPlayers()).limit(BoardLines::places);
    const Ranking ranking = co_await Ranking::fetch(services(), topTen);
    const int place = ranking.ownPlace();
    // The query's limit keeps the place within the table. Second place reads entry 2, 25 books and
    // 3 feed; a player outside the rows has place 0 and gets entry 0, 10 and 1.
    const PetPrize prize = petPrizes.at(static_cast<std::size_t>(place));
    Amount{Stock::qualityBooks, prize.qualityBooks}.grant();
    Amount{Stock::advancedFeed, prize.advancedFeed}.grant();
    chongWuRewardText.set(formatted("top{0}获得{1}品质刷新书,{2}高级宠物饲料",
                                    place > 0 ? std::to_string(place) : "10+", prize.qualityBooks,
                                    prize.advancedFeed));
    // Marked only after the grant: a failed fetch leaves the day unclaimed.
    player().paiHangBang.reward2RefreshTime = claimedAt;
    prefs().stageDate(petRewardKey, claimedAt);
    chongWuRewardBt.setInteractable(false);
}

// One mark is enough to refuse. A recorded day ahead of today, as after the clock was set back,
// counts as claimed too.
bool PaiHangBang::claimedToday(DateTime inRecord, std::string_view preferenceKey) const {
    return !isLaterDay(inRecord, today()) || !isLaterDay(prefs().getDate(preferenceKey), today());
}

} // namespace morvane
