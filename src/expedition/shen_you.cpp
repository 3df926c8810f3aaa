/*
 * Runs one sweep at a time out of the player's saved record. Starting it books the runs against
 * the allowance and stores the area, the number of payouts and the end time. No timer watches that
 * end: openShenYou compares it with the clock on each refresh, pays what is due and then shows
 * either the idle or the sweeping view. The chosen area is kept apart from the record, and
 * refusal() judges it both for the start and for the look of the buttons.
 */
#include "expedition/shen_you.h"

#include "combat/field/areas.h"
#include "combat/field/world.h"
#include "combat/field/world_fight.h"
#include "expedition/shen_you_fight.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

#include <algorithm>

namespace morvane {
namespace {

// The record counts payouts, not runs: 5 runs are stored as 250, and shareDone divides by this to
// get the 5 back.
constexpr int payoutsPerRun = 50;
constexpr int minutesPerRun = 60;

int runsLeft() {
    return World::sweepAllowance() - player().saoDangCnt;
}

// The speed-up is a share added to 1 that divides the time. With a speed-up of 1, five runs take
// 300 / 2 = 150 minutes, so 9000 seconds.
double secondsOf(int runs) {
    return 60 * f64(f32(minutesPerRun * runs) / (1 + player().viper.vipShenYouSuDu));
}

/// It says 60 minutes whatever the speed-up.
std::string description(int area, std::string_view lastLine) {
    return formatted("扫荡区域：{0}\n扫荡耗时：60分钟/次\n{1}", areaName(area), lastLine);
}

} // namespace

void ShenYou::expose(Exposer& ui) {
    pages_.expose(ui);
    ui.widget("shuoMingText", shuoMingText);
    ui.widget("sweepButtons", sweepButtons_);
    ui.widget("shenYouAllGo", shenYouAllGo);
    ui.widget("sweepRefused", sweepRefused_);
    ui.widget("fightRefused", fightRefused_);
    ui.widget("sweptImage", sweptImage_);
    ui.widget("sweepBar", sweepBar_);
    ui.handler("choice", [this](int area) { choice(area); });
    ui.handler("saoDang50", [this] { saoDang50(); });
    ui.handler("saoDang250", [this] { saoDang250(); });
    ui.handler("saoDang1000", [this] { saoDang1000(); });
    ui.handler("saoDang1500", [this] { saoDang1500(); });
    ui.handler("saoDangAll", [this] { saoDangAll(); });
}

void ShenYou::openShenYou() {
    const Data::ShenYou& record = player().shenYou;
    // Collecting comes first. `record` is a reference, so the lines below already see shenYouing
    // cleared and show the idle panel.
    if (record.shenYouing && secondsLeft() <= 0) shenYouShouYi();
    sweepButtons_.setVisible(!record.shenYouing);
    shenYouAllGo.setVisible(!record.shenYouing && player().yiJianSaoDang);
    sweptImage_.setVisible(record.shenYouing);
    record.shenYouing ? showSweeping() : showIdle();
    showRefusal();
}

void ShenYou::showRefusal() {
    sweepRefused_.setVisible(!refusal().empty());
    fightRefused_.show(challengeRoomRefusal());
}

double ShenYou::secondsLeft() const {
    return player().shenYou.endTime.secondsSince(now());
}

// The record keeps the end and the payouts but not the start, so the whole is the length of those runs at
// today's speed-up. One bought during the sweep does not shorten it, and the bar then stays empty a while.
float ShenYou::shareDone() const {
    const double whole = secondsOf(player().shenYou.shenYouCnt / payoutsPerRun);
    // With less than one whole run in the record the length is 0; the bar then shows full instead
    // of dividing by zero.
    return whole > 0 ? f32(1 - secondsLeft() / whole) : 1;
}

void ShenYou::showIdle() {
    shuoMingText.set("请选择区域");
    pages_.showFirst();
}

void ShenYou::showSweeping() {
    const Data::ShenYou& record = player().shenYou;
    // Whole minutes, rounded down: 7325 seconds give 122 minutes, shown as 2 hours and 2 minutes,
    // and the last minute reads 0 and 0.
    const Long minutes = truncated(secondsLeft()) / 60;
    shuoMingText.set(
        description(record.shenYouArea, formatted("剩余时间：{0}时{1}分", minutes / 60, minutes % 60)));
    sweptImage_.set(backdropOf(record.shenYouArea));
    sweepBar_.set(shareDone());
    pages_.closeAllMap();
}

void ShenYou::choice(int x) {
    // An invalid number leaves the earlier choice standing.
    if (!isArea(x)) return;
    dangQianArea = x;
    shuoMingText.set(description(x, World::sweepCounter()));
    pages_.mark(x);
    showRefusal();
}

void ShenYou::saoDangAll() {
    sweep(runsLeft());
}

void ShenYou::sweep(int runsAsked) {
    Float(startSweep(runsAsked));
    openShenYou();
}

// A choice from before a rebirth may name an area that has to be conquered again.
std::string_view ShenYou::refusal() const {
    // Zero is tested first, so conquered() is asked only about an area that was chosen.
    if (dangQianArea == 0 || !conquered(dangQianArea)) return "<color=red>请先选择区域</color>";
    if (runsLeft() <= 0) return "今日已达扫荡次数上限";
    return "";
}

std::string_view ShenYou::startSweep(int runsAsked) {
    if (const std::string_view why = refusal(); !why.empty()) return why;
    // A request is cut to what the day still allows: 30 asked with 12 left starts 12 runs, which
    // are stored as 600 payouts.
    const int runs = std::min(runsAsked, runsLeft());
    player().saoDangCnt += runs;
    Data::ShenYou& record = player().shenYou;
    record.shenYouCnt = payoutsPerRun * runs;
    record.shenYouing = true;
    record.shenYouArea = dangQianArea;
    record.endTime = now().plusSeconds(secondsOf(runs));
    World::single->shenYouGo.hide();
    World::single->setOpenArea();
    return "已开始扫荡";
}

void ShenYou::shenYouShouYi() {
    Data::ShenYou& record = player().shenYou;
    WorldFight::single->payBatches(record.shenYouArea, record.shenYouCnt);
    WorldFight::single->fightEndShowReward(/*isWin=*/true, /*isSaoDang=*/true, /*isLiXian=*/false);
    Float("已获得上次扫荡收益");
    record.shenYouing = false;
    // Saved only after the flag is cleared; a save made before that would still hold a finished
    // sweep, to be paid again after loading.
    saveGame();
}

} // namespace morvane
