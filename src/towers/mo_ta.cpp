/*
 * Drives the panel of the two towers. Opening either page goes through openPage, which renews the
 * day's passes before anything is drawn. The sweep handlers make sure that no fight is on, show
 * the text that the sweep returns and then redraw. The labels are filled from the player's current
 * record at each draw, so any change to passes or best floors needs a drawTowers after it to
 * become visible.
 */
#include "towers/mo_ta.h"

#include "attributes/world_player_init.h"
#include "combat/fight_screen.h"
#include "platform/text.h"
#include "rules/daily.h"
#include "rules/stats.h"
#include "rules/stocks.h"
#include "rules/titles.h"
#include "towers/mo_ta_fight.h"
#include "towers/tower_pay.h"
#include "towers/tower_sweeps.h"
#include "towers/towers.h"

namespace morvane {
namespace {

// Pairs a stat with the name of the widget that shows it. The position in the table is also the
// index into totalTexts_, so the table must not grow beyond that array, or at() throws.
struct Total {
    Stat stat;
    std::string_view label;
};

constexpr std::array<Total, 6> totals{{
    {Stat::attack, "lingshangText"},
    {Stat::defence, "lingfangText"},
    {Stat::health, "shengmingzhiText"},
    {Stat::critical, "baojijishuText"},
    {Stat::dodge, "shanbijishuText"},
    {Stat::speed, "sudujishuText"},
}};

constexpr Long floorsPerAdeptTier = 600;

// Goes through all the tiers at each call and reports each one reached, not just the newest. A
// best floor of 1,300 passes the marks of 600 and 1,200 but not 1,800. As this runs at each
// opening of the Endless page, earnTitleTier is asked again for tiers that were reported before.
void earnAdeptTitle() {
    for (int tier = 1; tier <= titleTierCount; ++tier)
        if (endlessTower.bestFloor() >= floorsPerAdeptTier * tier) earnTitleTier(Title::towerAdept, tier);
}

// Both sweeps return what to tell the player. They spend their price even when there is no floor to pay for.

} // namespace

void MoTa::expose(Exposer& ui) {
    ui.widget("moTa1Go", moTa1Go);
    ui.widget("moTa2Go", moTa2Go);
    ui.widget("curMaxText", curMaxText);
    ui.widget("curMax1Text", curMax1Text);
    ui.widget("passCardNumb1Text", passCardNumb1Text);
    ui.widget("passCardNumb2Text", passCardNumb2Text);
    ui.widget("wuJinSuiPianText", wuJinSuiPianText);
    ui.widget("desireSweepText", desireSweepText_);
    ui.widget("endlessSweepText", endlessSweepText_);
    ui.widget("adCardText", adCardText_);
    ui.widget("desireSweepRefused", desireSweepRefused_);
    ui.widget("endlessSweepRefused", endlessSweepRefused_);
    for (std::size_t i = 0; i < totals.size(); ++i) ui.widget(totals[i].label, totalTexts_.at(i));
    blessing.expose(ui);
    ui.handler("openMoTa", [this] { openMoTa(); });
    ui.handler("openMoTa1", [this] { openMoTa1(); });
    ui.handler("saoDangMoTa", [this] { saoDangMoTa(); });
    ui.handler("saoDangMoTa1", [this] { saoDangMoTa1(); });
    ui.handler("choiceXingJieBuff", [this](int x) { choiceXingJieBuff(x); });
}

void MoTa::openMoTa() {
    openPage(Page::desire);
    drawTowerTotals();
    // reopen comes through here too, so closing a run's result panel while this page is chosen
    // also clears the summary.
    MoTaFight::single->clearSummary();
}

void MoTa::openMoTa1() {
    openPage(Page::endless);
    earnAdeptTitle();
}

void MoTa::openPage(Page page) {
    // Remembered for reopen, which has to return to the same page after a run.
    choiceMoTa = page;
    moTa1Go.setVisible(page == Page::desire);
    moTa2Go.setVisible(page == Page::endless);
    // Comes before the two draws, since it changes the passes and the blessing that they show.
    refreshPass();
    openCiFu();
    drawTowers();
}

void MoTa::refreshPass() {
    Data::MoTaData& record = player().moTa;
    if (!beginsNewDay(record.passRefreshTime, today())) return;
    // The passes are set, not added to, so those left over from the day before do not pile up.
    record.passCardNumb = dailyPasses;
    record.passCardNumb1 = dailyPasses;
    record.ciFuBuff = 0;
}

void MoTa::saoDangMoTa() {
    if (FightScreen::single->runIsOn()) return;
    // The sweep takes place while the argument is worked out, and Float then shows its outcome.
    // The redraw has to come after this line to show the passes that are left.
    Float(sweepDesireTower());
    drawTowers();
    openCiFu();
}

void MoTa::saoDangMoTa1() {
    if (FightScreen::single->runIsOn()) return;
    Float(sweepEndlessTower());
    drawTowers();
}

void MoTa::choiceXingJieBuff(int x) {
    // A number that is not a choice is dropped without a message.
    if (DailyBlessing::isChoice(x)) Float(blessing.pick(x));
}

void MoTa::drawTowers() {
    const DesirePay pay = DesirePay::ofSweep(desireTower.bestFloor());
    curMaxText.set(formatted("欲望之塔最大层数：{0}层", desireTower.bestFloor()));
    passCardNumb1Text.set(formatted("欲望通行证：{0}张", desireTower.passes()));
    desireSweepText_.set(formatted("扫荡可得 星石x{0} 三种炼丹材料x{1}", pay.starStones(), pay.herbs()));

    curMax1Text.set(formatted("无尽之塔最大层数：{0}层", endlessTower.bestFloor()));
    passCardNumb2Text.set(formatted("无尽通行证：{0}张", endlessTower.passes()));
    endlessSweepText_.set(formatted("扫荡可得 无尽碎片x{0}", fragmentsOfSweep(endlessTower.bestFloor())));
    wuJinSuiPianText.set(holdingText(Stock::endlessFragments));
    adCardText_.set(formatted("今日广告卡 {0}", held(Stock::adCards)));
    // Worked out anew at each draw, so that a sweep which uses up the last pass shows its refusal
    // at once.
    desireSweepRefused_.show(desireSweepRefusal());
    endlessSweepRefused_.show(endlessSweepRefusal());
}

void MoTa::drawTowerTotals() {
    // MoTaFight::initPlayer takes its totals from the same call, so the page shows what a run
    // started now would begin with.
    const Data::PlayerData character = WorldPlayerInit::single->playerAllAttributeForMoTa();
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const StatInfo& stat = infoOf(totals[i].stat);
        totalTexts_.at(i).set(stat.line(character.*stat.field));
    }
}

} // namespace morvane
