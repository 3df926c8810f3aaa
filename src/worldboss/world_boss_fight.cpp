/*
 * Turns a tap on a boss into the day's counted try. `fight` runs the day's reset, asks `refusal`,
 * and begins a run; `makeOpponent` and `makeRules` then build the duel from `choiceArea`. An
 * ending other than leaving goes through `upData`, which counts the try and uploads it. The shared
 * boss also needs its health, kept in `bossHp` and `bossMaxHp`: until `findBoss` has read a
 * maximum above 0, its try stays refused.
 */
#include "worldboss/world_boss_fight.h"

#include "combat/sprites.h"
#include "rules/tables.h"
#include "state/player_manager.h"
#include "worldboss/bosses.h"
#include "worldboss/clone_rules.h"
#include "worldboss/event_calendar.h"
#include "worldboss/results.h"
#include "worldboss/shared_rules.h"
#include "worldboss/siege_day.h"

namespace morvane {
namespace {

constexpr const char* territory = "深渊伯爵领地";
constexpr std::string_view notOpen = "暂未开放";

/// The phase, and from the second on the demon form.
std::vector<Row> markersOf(int phase) {
    constexpr std::array names{"一阶段", "二阶段", "三阶段", "四阶段"};
    std::vector<Row> markers{{.title = nth(names, phase)}};
    if (phase > 1) markers.push_back({.title = "成魔", .marked = true});
    return markers;
}

} // namespace

WorldBossFight::WorldBossFight(Scene& scene)
    : FightController(scene, "WorldBossFight", {.rest = "前往下一区域···", .defeat = "讨伐失败"}) {}

void WorldBossFight::expose(Exposer& ui) {
    ui.widget("sharedHealthText", sharedHealthText_);
    ui.widget("sharedHealthBar", sharedHealthBar_);
    ui.handler("fight", [this](int area) { fight(area); });
}

void WorldBossFight::refreshWorldBossCnt() {
    if (triesReset.fires(today(), prefs())) triesToday(cloneBoss) = triesToday(sharedBoss) = 0;
}

// The reset has to run before the refusal test, which is told `newDay` is false and so takes the
// counts as they stand. A number that is no boss gets past the test during the try hours and then
// begins nothing.
void WorldBossFight::fight(int area) {
    if (anyRunIsOn()) return;
    refreshWorldBossCnt();
    if (const std::string_view why = refusal(area, /*newDay=*/false); !why.empty()) return Float(why);
    if (area == cloneBoss) beginRun(cloneBoss);
    if (area == sharedBoss) fightSharedBoss();
}

// The panel asks this on each update while it is visible, so it looks at whether the reset is due
// instead of running it.
bool WorldBossFight::refuses(int area) const {
    return !refusal(area, triesReset.isDue(today(), prefs())).empty();
}

// The first test that fails gives the message: dates, hour, count, then health. The clone has a
// fixed health and skips the last one.
std::string_view WorldBossFight::refusal(int area, bool newDay) const {
    if (isWorldBoss(area) && !isEventOn(now())) return notOpen;
    if (!isTryTime(now())) return "当前不在00:00:00-20:00:00时间段内无法进行挑战";
    if (isWorldBoss(area) && !newDay && triesToday(area) > 0) return "挑战次数已达上限";
    return area == sharedBoss && bossMaxHp <= 0 ? notOpen : "";
}

// Calling on the dead boss counts as taking part, unless its health is exactly -1.
void WorldBossFight::fightSharedBoss() {
    if (bossHp <= 0) {
        // One try is what `WorldBoss::refusal` wants to see before it lets the reward be claimed,
        // so no duel is needed here.
        if (bossHp != -1) triesToday(sharedBoss) = 1;
        return Float(formatted("{0}已死亡", worldBossInfo(sharedBoss).name));
    }
    // The boss lives, so its next death may pay again: `WorldBoss::claimKill` tests this flag. A
    // `bossHp` that is out of date and still above 0 would clear it too early.
    player().worldData.worldBossDeath2Reward = false;
    beginRun(sharedBoss);
}

Data::MonsterData WorldBossFight::makeOpponent() {
    const WorldBossInfo& info = worldBossInfo(choiceArea);
    const Data::PlayerData& totals = duel().playerData;
    const bool shared = choiceArea == sharedBoss;
    Data::MonsterData boss;
    boss.name = info.name;
    boss.jingJie = info.realm;
    boss.maxHP = shared ? bossMaxHp.get() : cloneHealth;
    // The shared boss enters with what was last read: at 400 of 1000 the duel starts from 400.
    boss.HP = shared ? bossHp.get() : cloneHealth;
    boss.Attack = info.attack;
    boss.Def = info.defence;
    boss.baoJiJiShu = scaled(totals.baoJiJiShu, info.baseFactor);
    boss.suDuJiShu = scaled(totals.suDuJiShu, info.baseFactor);
    boss.shanBiJiShu = scaled(totals.shanBiJiShu, info.baseFactor);
    return boss;
}

std::unique_ptr<DuelRules> WorldBossFight::makeRules() {
    std::unique_ptr<BossRules> rules;
    if (choiceArea == sharedBoss)
        rules = std::make_unique<SharedRules>();
    else
        rules = std::make_unique<CloneRules>();
    // `rules_` only borrows the object for `view`. It must be set before the return, which moves
    // ownership to the caller and leaves `rules` empty.
    rules_ = rules.get();
    return rules;
}

int WorldBossFight::rollArea() const {
    return Const::lastSuppressedArea + choiceArea;
}

std::string WorldBossFight::victoryText() const {
    return formatted("已成功讨伐{0}", worldBossInfo(choiceArea).name);
}

FightView WorldBossFight::view() const {
    return {.title = territory,
            .backdrop = backdropNamed(territory),
            .summary = duel().statistics.shangHaiTongJi(),
            .markers = markersOf(rules_ ? rules_->phase() : 1)};
}

std::vector<FightExit> WorldBossFight::exits() {
    return {{"离开", "不计次数", [this] { stopForce(); }}};
}

void WorldBossFight::onRunEnded(Ending ending) {
    if (ending != Ending::left) upData();
}

void WorldBossFight::upData() {
    // Counted before the upload is launched, so an upload that is slow or fails does not give the
    // try back.
    ++triesToday(choiceArea);
    launch(choiceArea == sharedBoss ? showWound(uploadSharedTry(engine(), duel()))
                                    : uploadCloneTry(engine(), duel()));
}

void WorldBossFight::findBoss() {
    launch(readSharedHealth());
}

Task<> WorldBossFight::readSharedHealth() {
    const std::optional<BackendRow> boss = co_await fetchSharedBoss(services().backend);
    // Without a row the earlier healths stay as they were.
    if (!boss) co_return;
    const Long health = boss->integer("HP");
    // The maximum goes in first, because `setBossHp` redraws at once: on a first read the text
    // would otherwise still say that no health is known.
    bossMaxHp = boss->integer("maxHP");
    setBossHp(health);
}

void WorldBossFight::setBossHp(Long health) {
    bossHp = health;
    showSharedHealth();
}

Task<> WorldBossFight::showWound(Task<std::optional<Long>> upload) {
    const std::optional<Long> left = co_await upload;
    if (left) showSharedHealth(*left);
}

void WorldBossFight::showSharedHealth(Long health) {
    sharedHealthBar_.set(share(health, bossMaxHp, 0));
    // Tested before the health, as both are 0 until the first read and the boss would otherwise be
    // shown as slain.
    if (bossMaxHp <= 0) return sharedHealthText_.set("尚未获取血量");
    sharedHealthText_.set(health > 0 ? formatted("{0}/{1}", health, bossMaxHp) : "已被讨伐");
}

} // namespace morvane
