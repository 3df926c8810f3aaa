#include "worldboss/world_boss.h"

#include "online/in_flight.h"
#include "platform/settings.h"
#include "rules/items/containers.h"
#include "state/main_panel.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "worldboss/bosses.h"
#include "worldboss/event_calendar.h"
#include "worldboss/results.h"
#include "worldboss/siege_day.h"
#include "worldboss/siege_rewards.h"
#include "worldboss/world_boss_fight.h"

namespace morvane {
namespace {

std::size_t slotOf(int boss) {
    return static_cast<std::size_t>(boss);
}

} // namespace

void WorldBoss::expose(Exposer& ui) {
    ui.widget("datesText", datesText_);
    ui.widget("cloneStatusText", cloneStatusText_);
    ui.widget("sharedStatusText", sharedStatusText_);
    ui.widget("tryRefused", tryRefused_);
    ui.widget("claimRefused", claimRefused_);
    cloneBoard.expose(ui, "");
    sharedBoard.expose(ui, "1");
    ui.handler("openGongJianBang", [this](int x) { openGongJianBang(x); });
    ui.handler("getReward", [this](int x) { getReward(x); });
}

void WorldBoss::start() {
    datesText_.set(formatted("{0} 至 {1}", settings::worldBossStart, settings::worldBossEnd));
    refreshRewardCnt();
}

void WorldBoss::update() {
    if (!Main::single->worldBossObj.visible()) return;
    cloneStatusText_.set(dayStatus(cloneBoss, now(), today(), prefs(), noRoom(cloneBoss)));
    sharedStatusText_.set(dayStatus(sharedBoss, now(), today(), prefs(), noRoom(sharedBoss)));
    showRefusals();
}

void WorldBoss::showRefusals() {
    for (const int boss : {cloneBoss, sharedBoss}) {
        tryRefused_.at(slotOf(boss)).setVisible(WorldBossFight::single->refuses(boss));
        claimRefused_.at(slotOf(boss)).setVisible(!isClaimTime(now()) || !refusal(boss).empty());
    }
}

void WorldBoss::openGongJianBang(int x) {
    if (isWorldBoss(x)) launch((x == sharedBoss ? sharedBoard : cloneBoard).open(engine()));
}

void WorldBoss::refreshRewardCnt() {
    if (claimsReset.fires(today(), prefs())) claimedToday(cloneBoss) = claimedToday(sharedBoss) = false;
}

void WorldBoss::getReward(int x) {
    refreshRewardCnt();
    WorldBossFight::single->refreshWorldBossCnt();
    if (!isClaimTime(now())) return Float("领奖时间段为20:00:00-23:59:59");
    if (!isWorldBoss(x)) return;
    if (const std::string_view why = refusal(x); !why.empty()) return Float(why);
    launch(claim(x));
}

std::string_view WorldBoss::refusal(int boss) const {
    if (triesToday(boss) < 1 || triesReset.isDue(today(), prefs())) return "今日未参与攻坚战";
    const bool claimed = claimedToday(boss) && !claimsReset.isDue(today(), prefs());
    if (claimed || waiting_.at(slotOf(boss))) return "今日已领取攻坚奖励了";
    return noRoom(boss);
}

std::string_view WorldBoss::noRoom(int boss) {
    if (boss == cloneBoss) return backpackHasRoomFor(2) ? "" : "请预留背包2格";
    return backpackHasRoomFor(11) ? ""
                                  : "请预留背包11格"; // Room for both claims, although this one brings nine.
}

// The day's claim is marked only when the backend has answered, in the same step and the same save as the
// payment, so a claim that the game leaves unanswered (closed or killed while it waits) can be made again.
// Meanwhile `waiting_` refuses a second tap. A failure marks nothing.
Task<> WorldBoss::claim(int boss) {
    const InFlight waiting(waiting_.at(slotOf(boss)));
    Task<bool> payment = boss == sharedBoss ? claimShared() : claimClone();
    const bool paid = co_await payment;
    claimedToday(boss) = true;
    if (!paid) co_return;
    Float("攻坚奖励领取成功");
    saveGame();
}

Task<bool> WorldBoss::claimClone() {
    const Query query = siegeRanking(result_key::percent);
    const Ranking ranking = co_await Ranking::fetch(services(), query);
    payCloneReward(ranking, random());
    co_return true;
}

Task<bool> WorldBoss::claimShared() {
    const std::optional<BackendRow> boss = co_await fetchSharedBoss(services().backend);
    const Long health = boss ? boss->integer("HP") : 1;
    // Otherwise a try on the health that the panel still shows would open the kill reward again.
    if (health <= 0) WorldBossFight::single->setBossHp(health);
    const Query query = siegeRanking(result_key::damage);
    const Ranking ranking = co_await Ranking::fetch(services(), query);
    if (health <= 0) co_return claimKill(ranking);
    paySharedReward(ranking, random());
    co_return true;
}

// A second time it pays nothing, and still spends the day's claim (unsaved, as nothing was paid).
bool WorldBoss::claimKill(const Ranking& byDamage) {
    MaskedBool& taken = player().worldData.worldBossDeath2Reward;
    if (taken) {
        Float("击杀奖励已领取过了");
        return false;
    }
    taken = true;
    payKillReward(byDamage, random());
    return true;
}

} // namespace morvane
