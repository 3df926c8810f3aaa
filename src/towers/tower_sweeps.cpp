/*
 * Each sweep first asks its own refusal function and returns that text with nothing spent.
 * Otherwise it takes its price, grants the pay worked out from the best floor, saves, and returns
 * a message naming what was granted.
 */
#include "towers/tower_sweeps.h"

#include "platform/text.h"
#include "rules/stocks.h"
#include "state/player_save_progress.h"
#include "towers/tower_pay.h"
#include "towers/towers.h"

namespace morvane {

std::string_view desireSweepRefusal() {
    return desireTower.passes() < 1 ? noPassRefusal : "";
}

std::string_view endlessSweepRefusal() {
    if (endlessTower.passes() < 1) return noPassRefusal;
    if (held(Stock::adCards) < 1) return noAdCardRefusal; // The kept ones do not count here.
    return "";
}

std::string sweepDesireTower() {
    if (const std::string_view why = desireSweepRefusal(); !why.empty()) return std::string(why);
    --desireTower.passes();
    // With a best floor of 60 this gives 70 shares, 50 floors at 1 and 10 at 2, so 7000 star
    // stones and 350 of each herb.
    const DesirePay pay = DesirePay::ofSweep(desireTower.bestFloor());
    pay.grant();
    saveGame();
    return formatted("获得扫荡奖励星石x{0}\n三种炼丹材料x{1}", pay.starStones(), pay.herbs());
}

std::string sweepEndlessTower() {
    if (const std::string_view why = endlessSweepRefusal(); !why.empty()) return std::string(why);
    --held(Stock::adCards);
    --endlessTower.passes();
    const Long fragments = fragmentsOfSweep(endlessTower.bestFloor());
    Amount{Stock::endlessFragments, fragments}.grant();
    saveGame();
    return formatted("获得扫荡奖励无尽碎片x{0}", fragments);
}

} // namespace morvane
