/*
 * Takes a boss challenge from the request to the reward. fight() turns down what cannot start and
 * hands the rest to the base controller through beginRun; the overrides then supply the view, the
 * opponent and the rules for choiceArea. Nothing is charged until onKill, which settles the cost,
 * the reward and the conquest together.
 */
#include "expedition/shen_you_fight.h"

#include "combat/duel/crimson_rules.h"
#include "combat/field/areas.h"
#include "expedition/boss_rewards.h"
#include "expedition/bosses.h"
#include "expedition/shen_you.h"
#include "rules/items/containers.h"
#include "rules/stocks.h"
#include "state/player_save_progress.h"

#include <algorithm>

namespace morvane {
namespace {

/// One more than the refusal asks for.
constexpr std::size_t freeSlotsNeeded = 8;

} // namespace

std::string_view challengeRoomRefusal() {
    return backpackHasRoomFor(freeSlotsNeeded) ? "" : "背包格子请预留7个以上";
}

ShenYouFight::ShenYouFight(Scene& scene)
    : FightController(scene, "ShenYouFight", {.rest = "前往区域最深处···"}) {}

void ShenYouFight::expose(Exposer& ui) {
    ui.handler("fight", [this](int area) { fight(area); });
}

void ShenYouFight::fight(int area) {
    if (anyRunIsOn() || !isArea(area)) return;
    if (const std::string_view why = challengeRoomRefusal(); !why.empty()) return Float(why);
    const Amount cost{Stock::starStones, challengeCost(area)};
    // Areas 1 to 10 cost nothing, so the balance is not asked about there; area 11 already needs
    // 1,100,000.
    if (cost.count > 0 && !cost.affordable()) return Float(formatted("星石不足{0}", cost.count));
    beginRun(area);
}

FightView ShenYouFight::view() const {
    return {.title = areaName(choiceArea) + "Boss战",
            .backdrop = backdropOf(choiceArea),
            .summary = duel().statistics.summary(),
            .crimson = isCrimson(choiceArea)};
}

std::vector<FightExit> ShenYouFight::exits() {
    return {{.caption = "离开", .leave = [this] { stopForce(); }, .closesScreen = true}};
}

Data::MonsterData ShenYouFight::makeOpponent() {
    return makeExpeditionBoss(choiceArea);
}

std::unique_ptr<DuelRules> ShenYouFight::makeRules() {
    return isCrimson(choiceArea) ? std::make_unique<CrimsonRules>() : FightController::makeRules();
}

FightController::AfterKill ShenYouFight::onKill() {
    duel().say(" <color=red><size=65>已开放{0}扫荡</size></color>\n", areaName(choiceArea));
    // The order matters. The cost goes first, so star stones from the reward cannot help to pay
    // it. The area is marked as conquered before the panel refreshes, because its refusal depends
    // on that mark, and the save comes last to hold all of it.
    takeCost();
    getWinReward();
    conquered(choiceArea) = true;
    ShenYou::single->openShenYou();
    saveGame();
    return AfterKill::runComplete;
}

// The balance was tested when the fight began, and may have shrunk since.
void ShenYouFight::takeCost() {
    // A balance below zero counts as 0, so the payment is never negative. For area 20 the cost is
    // 2,000,000; with 1,500,000 left, 1,500,000 is taken and reported.
    const Long balance = std::max<Long>(held(Stock::starStones), 0);
    const Amount cost{Stock::starStones, std::min(challengeCost(choiceArea), balance)};
    cost.pay();
    duel().say(" 已扣除挑战所需花费：{0}星石\n", cost.count);
}

void ShenYouFight::getWinReward() {
    payBossReward(choiceArea, random(), duel());
}

} // namespace morvane
