#include "inventory/smithing/smithing_costs.h"

#include "rules/items/enhancement.h"

#include <algorithm>

namespace morvane {
namespace {

using enum Stock;
using Needs = std::array<Long, 8>;
using Stocks = std::array<Stock, 8>;

constexpr Stocks synthesisStocks{starStones, starCrystals, ironOre,   forgeCrystal,
                                 meteorOre,  soulStones,   daoStones, championTokens};

/// By quality.
constexpr std::array<Needs, qualityTable.size()> synthesisNeeds{{
    {50'000, 1000, 500, 300, 300, 0, 0, 0},
    {400'000, 5000, 2000, 1500, 1500, 0, 0, 0},
    {1'000'000, 10'000, 15'000, 10'000, 10'000, 200, 500, 10},
}};

constexpr Stocks enhancementStocks{starStones, starCrystals, ironOre,        forgeCrystal,
                                   meteorOre,  daoStones,    championTokens, starGodFragments};

/// The highest level is a cap because nobody can pay for the step beyond it.
constexpr Long unpayable = 9'999'999'999'999;

/// By the level before the attempt. From +15 the ores drop out and the crystals jump a hundredfold.
constexpr auto enhancementNeeds = std::to_array<Needs>({
    {100'000, 1000, 1000, 500, 500, 20, 0, 0},
    {150'000, 1500, 1500, 1000, 1000, 40, 0, 0},
    {200'000, 2000, 2000, 1500, 1500, 60, 0, 0},
    {250'000, 2500, 2500, 2000, 2000, 80, 0, 0},
    {300'000, 3000, 3000, 2500, 2500, 100, 0, 0},
    {400'000, 4000, 4000, 3500, 3500, 150, 0, 0},
    {500'000, 5000, 5000, 4500, 4500, 200, 0, 0},
    {600'000, 6000, 6000, 5500, 5500, 250, 0, 0},
    {700'000, 7000, 7000, 6500, 6500, 300, 0, 0},
    {800'000, 8000, 8000, 7500, 7500, 350, 0, 0},
    {2'000'000, 20'000, 20'000, 10'000, 10'000, 500, 10, 0},
    {3'000'000, 40'000, 40'000, 20'000, 20'000, 650, 20, 0},
    {4'000'000, 60'000, 60'000, 30'000, 30'000, 800, 40, 0},
    {5'000'000, 80'000, 80'000, 40'000, 40'000, 950, 80, 0},
    {6'000'000, 100'000, 100'000, 50'000, 50'000, 1100, 160, 0},
    {20'000'000, 10'000'000, 0, 0, 0, 10'000, 500, 500},
    {40'000'000, 20'000'000, 0, 0, 0, 20'000, 1000, 1000},
    {80'000'000, 40'000'000, 0, 0, 0, 40'000, 2000, 2000},
    {120'000'000, 60'000'000, 0, 0, 0, 60'000, 3000, 3000},
    {160'000'000, 80'000'000, 0, 0, 0, 80'000, 4000, 4000},
    {unpayable, unpayable, unpayable, unpayable, unpayable, unpayable, unpayable, unpayable},
});
static_assert(enhancementNeeds.size() == maxEnhancement + 1);

std::vector<Amount> costOf(const Stocks& stocks, const Needs& needs) {
    std::vector<Amount> cost;
    for (std::size_t i = 0; i < stocks.size(); ++i) cost.push_back({stocks[i], needs[i]});
    return cost;
}

void giveBack(std::span<const Amount> cost, Long numerator, Long denominator) {
    for (const Amount& paid : cost)
        if (paid.stock != championTokens && paid.stock != starGodFragments)
            Amount{paid.stock, paid.count * numerator / denominator}.grant();
}

} // namespace

std::vector<Amount> synthesisCost(Quality quality) {
    return costOf(synthesisStocks, synthesisNeeds.at(static_cast<std::size_t>(quality)));
}

std::vector<Amount> enhancementCost(Long level) {
    return costOf(enhancementStocks, enhancementNeeds.at(static_cast<std::size_t>(level)));
}

// Only the last enhancement step is refunded, not those that led to it. A level beyond the cost table, which
// only an edited save holds, counts as the highest.
void refund(const Data::WuPinData& item) {
    const QualityInfo* grade = findQuality(item);
    if (item.wuPinType != item_type::equipment || !grade) return;
    giveBack(synthesisCost(grade->quality), 2, 5);
    const Long level = std::min(item.wuPinQiangHuaLv.get(), maxEnhancement);
    if (grade->quality != Quality::common && level >= 1) giveBack(enhancementCost(level - 1), 1, 4);
}

} // namespace morvane
