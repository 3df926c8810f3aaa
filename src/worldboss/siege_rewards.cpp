/*
 * Picks a prize from constant tables by the player's standing in a ranking and grants it to the
 * player. The clone's prize depends on the percentage reached and on how many players made the
 * kill; the shared boss's depends on place alone, with separate tables for a day's reward and for
 * the kill. All of them end in `give`.
 */
#include "worldboss/siege_rewards.h"

#include "online/boards/board_lines.h"
#include "rules/const.h"
#include "rules/items/reward.h"
#include "rules/titles.h"
#include "state/player_manager.h"
#include "worldboss/results.h"

#include <algorithm>

namespace morvane {
namespace {

using enum Quality;

// The tables below fill this by position, so reordering the members would silently change the
// prizes.
struct Prize {
    Long starGodFragments, daoStones;
    int pieces = 0; ///< Of equipment, each of a random class.
    Quality quality = advanced;
    int level = 0;
    int pillTier = 0; ///< 0 for no pills.
};

constexpr Long pillsOfEachKind = 20;
/// From so many players who have killed the clone, everyone gets more.
constexpr int manyKills = 5;
/// The highest percentage of each of the clone's prizes but the last.
constexpr std::array percentBands{30, 70, 99};

using ClonePrizes = std::array<Prize, percentBands.size() + 1>;

// Rows follow `percentBands`, lowest first; the fourth is for 100 %.
constexpr ClonePrizes withFewKills{{
    {4, 0, 2, advanced, 5},
    {8, 0, 2, advanced, 7},
    {12, 0, 2, advanced, 9},
    {20, 0, 1, rare, 0},
}};
constexpr ClonePrizes withManyKills{{
    {20, 400, 2, advanced, 7},
    {40, 1000, 2, advanced, 9},
    {60, 2000, 2, rare, 6},
    {100, 4000, 2, rare, 10},
}};

struct PlacePrizes {
    Prize topTen, others;

    const Prize& of(const Ranking& ranking) const {
        const int place = ranking.ownPlace();
        // A place below 1 fails the test too, and so earns the prize of the others.
        return place >= 1 && place <= int{BoardLines::places} ? topTen : others;
    }
};

constexpr PlacePrizes whileAlive{{20, 600}, {10, 200}};
constexpr PlacePrizes forTheKill{{200, 20'000, 1, rare, 12, 7}, {40, 6000, 1, advanced, 10, 5}};

void give(const Prize& prize, Random& random) {
    Amount{Stock::starGodFragments, prize.starGodFragments}.grant();
    Amount{Stock::daoStones, prize.daoStones}.grant();
    for (int piece = 0; piece < prize.pieces; ++piece) {
        // Each piece takes one draw, so prizes without pieces leave `random` untouched.
        const float draw = random.percentRoll();
        player().beiBaoLan.push_back(
            Const::suiJiZhuangBei(/*rare=*/prize.quality == rare ? 1 : 0, prize.level, draw));
    }
    if (prize.pillTier > 0) Reward{.items = PillSet{allPills, prize.pillTier, pillsOfEachKind}}.grant();
}

/// The first kill unlocks a title and leaves its counter at 0.
void countKillFor(Title title) {
    Data::ChengJiu& achievements = player().chengJiu;
    // Must run before `earnTitle`: the slot tested here has to show whether the title was held
    // before this kill.
    if (achievements.list.at(achievementSlot(title))) ++achievements.cnt.at(achievementSlot(title));
    earnTitle(title);
}

} // namespace

void payCloneReward(const Ranking& byPercent, Random& random) {
    const auto kills = std::ranges::count_if(
        byPercent.rows, [](const BackendRow& row) { return row.text(result_key::killed) == "true"; });
    const BackendRow* own = byPercent.ownRow();
    // Without a row or a percentage the player counts as 0 and gets the lowest prize.
    const int percent = own && own->has(result_key::percent) ? own->integer32(result_key::percent) : 0;
    // Finds the first band limit not below the percentage: 30 gives 0, 31 gives 1, 99 gives 2. At
    // 100 it runs to the end and gives 3, which is why the prize tables have one row more than
    // there are limits.
    const auto band = std::ranges::lower_bound(percentBands, percent) - percentBands.begin();
    give((kills >= manyKills ? withManyKills : withFewKills).at(static_cast<std::size_t>(band)), random);
}

void paySharedReward(const Ranking& byDamage, Random& random) {
    give(whileAlive.of(byDamage), random);
}

void payKillReward(const Ranking& byDamage, Random& random) {
    give(forTheKill.of(byDamage), random);
    for (const Title title : {Title::abyssConqueror, Title::vanguardKnights}) countKillFor(title);
}

} // namespace morvane
