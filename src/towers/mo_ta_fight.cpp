/*
 * Supplies the Desire tower's opponents, pay and blessing offers to the climb that TowerFight
 * drives. Between two floors jugeMentBuff may pause the run and open a choice; accept then applies
 * the pick and resumes. Each win is granted at once and also added to two sums, which takeReport
 * hands over.
 */
#include "towers/mo_ta_fight.h"

#include "attributes/world_player_init.h"
#include "towers/buff_choice.h"
#include "towers/floor_monsters.h"
#include "towers/tower_pay.h"

#include <algorithm>
#include <utility>

namespace morvane {
namespace {

struct Offer {
    Long everyFloors;
    int level;
};

/// The first that fits is made.
constexpr std::array<Offer, Blessing::levelCount> offers{{{50, 3}, {30, 2}, {10, 1}}};

} // namespace

void MoTaFight::expose(Exposer& ui) {
    TowerFight::expose(ui);
    ui.handler("stopForce", [this] { stopForce(); });
}

void MoTaFight::initPlayer() {
    duel().playerData = WorldPlayerInit::single->playerAllAttributeForMoTa();
}

Data::MonsterData MoTaFight::makeOpponent() {
    return makeDesireMonster(random(), floor());
}

std::unique_ptr<DuelRules> MoTaFight::makeRules() {
    return std::make_unique<DuelRules>(DuelOptions{.judgements = false, .capsBases = false});
}

void MoTaFight::getReward() {
    const DesirePay pay = DesirePay::ofWin(floor());
    pay.grant();
    xingShiReward += pay.starStones();
    lianDanCaiLiaoReward += pay.herbs();
    duel().say(" 获得星石x{0},三种炼丹材料x{1}\n", pay.starStones(), pay.herbs());
}

void MoTaFight::jugeMentBuff() {
    // After a win floor() equals the number of floors won. At 30 the first offer fails and the
    // second fits, giving level 2; level 1 would fit too but comes later. At 150 level 3 is found
    // first.
    const auto* offer =
        std::ranges::find_if(offers, [](const Offer& each) { return floor() % each.everyFloors == 0; });
    if (offer == offers.end()) return;
    // The climb stands still until accept resumes it, so the blessing is in place before the next
    // floor.
    pause();
    BuffChoice::single->openBuffChoice(offer->level);
}

void MoTaFight::accept(Blessing blessing, float factor) {
    // Changes the duel's own totals. prepareCharacter does nothing in this tower, so the blessing
    // is not overwritten on the next floor.
    blessing.bestow(duel().playerData, factor);
    buffLv.add(blessing);
    buffSayText = buffLv.summary();
    redraw();
    resume();
}

void MoTaFight::onRunEnded(Ending ending) {
    // A run can be left while an offer is open, and a pick made after that would reach a run that
    // is over.
    BuffChoice::single->withdraw();
    TowerFight::onRunEnded(ending);
}

std::string MoTaFight::takeReport() {
    // The exchange reads each sum and sets it to zero in one step, so the next run starts its
    // count afresh.
    return formatted("获得奖励:\n星石x{0}\n三种炼丹材料x{1}\n", std::exchange(xingShiReward, 0),
                     std::exchange(lianDanCaiLiaoReward, 0));
}

} // namespace morvane
