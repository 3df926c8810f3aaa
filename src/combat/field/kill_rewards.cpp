#include "combat/field/kill_rewards.h"

#include "attributes/world_player_init.h"
#include "combat/field/areas.h"
#include "platform/text.h"
#include "state/player_manager.h"

#include <array>

namespace morvane {
namespace {

/// With a chance in percent, an amount from `low` up to but not including `high`, and `bonus` on top.
struct Drop {
    Stock stock;
    float chance;
    int low, high;
    int bonus = 0;

    /// Unlike a dodge or a critical hit, a roll of just the chance succeeds.
    Long roll(Random& random, float multiplier) const {
        if (random.percentRoll() > chance) return 0;
        return scaled(random.range(low, high) + bonus, multiplier);
    }
};

constexpr std::size_t rolledKinds = 8;

/// Star stones come with every kill, and these in the order of their rolls.
std::array<Drop, rolledKinds> dropsOf(int area, int herbBonus) {
    const float herbChance = f32(2 * area + 8);
    return {{
        {Stock::starCrystals, 10, area, area + 2},
        {Stock::soulFragments, 1, area, area + 2},
        {Stock::starFlower, herbChance, 1, 3, herbBonus},
        {Stock::waterVine, herbChance, 1, 3, herbBonus},
        {Stock::glassGrass, herbChance, 1, 3, herbBonus},
        {Stock::ironOre, 10, area, area + 1},
        {Stock::forgeCrystal, 5, area, area + 1},
        {Stock::meteorOre, 5, area, area + 1},
    }};
}

constexpr std::array reportOrder{
    Stock::starStones, Stock::starCrystals, Stock::starFlower, Stock::waterVine,     Stock::glassGrass,
    Stock::ironOre,    Stock::forgeCrystal, Stock::meteorOre,  Stock::soulFragments,
};

/// Crimson areas yield more herbs, but only to single kills and to whole batches.
int herbBonusOf(int area, int kills) {
    const bool applies = isCrimson(area) && (kills == 1 || kills == killsPerBatch);
    return applies ? (area - chapters.back().firstArea) / 2 + 1 : 0;
}

float dropMultiplier() {
    const float luck = WorldPlayerInit::single->playerAllAttribute().xingYunZhiBaoLvAdd;
    return player().viper.vipCaiLiaoShouYi + 1 + luck;
}

/// The sum of each kind of drop over all the kills, in the order of the rolls.
std::array<Amount, rolledKinds + 1> rollHauls(Random& random, int area, int kills) {
    const float multiplier = dropMultiplier();
    const auto drops = dropsOf(area, herbBonusOf(area, kills));
    std::array<Amount, rolledKinds + 1> hauls{
        {{Stock::starStones, kills * scaled(2 * area + 8, multiplier)}}};
    for (std::size_t i = 0; i < rolledKinds; ++i) hauls[i + 1].stock = drops[i].stock;
    for (int kill = 0; kill < kills; ++kill)
        for (std::size_t i = 0; i < rolledKinds; ++i) hauls[i + 1].count += drops[i].roll(random, multiplier);
    return hauls;
}

} // namespace

void KillRewards::pay(Random& random, int area, int kills, TextLog& log) {
    if (kills < 1) return;
    for (const Amount& haul : rollHauls(random, area, kills)) {
        if (haul.count == 0) continue;
        haul.grant();
        tally_[haul.stock] += haul.count;
        if (kills == 1) log.append(formatted("获得{0}\n", haul.text()));
    }
}

std::string KillRewards::takeReport() {
    std::string report = "获得奖励:";
    for (const Stock stock : reportOrder) report += "\n" + Amount{stock, tally_[stock]}.text();
    tally_.clear();
    return report;
}

} // namespace morvane
