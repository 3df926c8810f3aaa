/*
 * Supplies the Endless tower's character, guards and pay to TowerFight. initPlayer keeps a copy of
 * the starting totals, which prepareCharacter later uses as the limit for carried health.
 */
#include "towers/mo_ta_fight1.h"

#include "attributes/world_player_init.h"
#include "rules/stocks.h"
#include "towers/floor_monsters.h"
#include "towers/tower_pay.h"

#include <algorithm>
#include <utility>

namespace morvane {

void MoTaFight1::initPlayer() {
    playerDataBeiYong = WorldPlayerInit::single->playerAllAttribute();
    duel().playerData = playerDataBeiYong;
    duel().traits.getTeXinZhuangBeiCnt();
    duel().statistics = {}; // Or the first rest would show those of the last run.
}

void MoTaFight1::prepareCharacter() {
    // Must be read before the next line replaces the totals. With a starting maximum of 1,000,
    // health of 900 is carried as it is and 1,200 is cut to 1,000, even if the maximum has grown
    // since.
    const Long carried = std::min<Long>(duel().playerData.HP, playerDataBeiYong.maxHP);
    duel().playerData = WorldPlayerInit::single->playerAllAttribute();
    duel().playerData.HP = carried;
}

Data::MonsterData MoTaFight1::makeOpponent() {
    return makeEndlessMonster(random(), floor());
}

void MoTaFight1::getReward() {
    // Computed once, because it takes the random source and a second call could give another
    // number than the one granted.
    const Long fragments = fragmentsOfWin(random(), floor());
    Amount{Stock::endlessFragments, fragments}.grant();
    wuJinSuiPianReward += fragments;
    duel().say(" 获得无尽碎片x{0}\n", fragments);
}

std::string MoTaFight1::takeReport() {
    return formatted("获得奖励:\n无尽碎片x{0}\n", std::exchange(wuJinSuiPianReward, 0));
}

} // namespace morvane
