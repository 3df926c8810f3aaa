/*
 * Grants what a won stage brings and words it for the log. payStage branches on the dungeon's
 * kind: a forest multiplies one base yield by the stage's factor, while a treasure ground rolls
 * between two bundles. The goods are granted during the call, so a second call for the same stage
 * pays again. piecesOfFullRun reads the same hoard tables but grants nothing.
 */
#include "towers/dungeons/stage_rewards.h"

#include "platform/text.h"
#include "rules/items/bundle.h"
#include "rules/stocks.h"

namespace morvane {
namespace {

using enum EquipmentClass;

// These are the amounts at factor 1, which is normal stage 1. Normal stage 2 has factor 1.5 and
// pays 375, 375 and 150.
constexpr std::array<Amount, 3> forestYield{
    {{Stock::monsterBlood, 250}, {Stock::thornFruit, 250}, {Stock::holyWater, 100}}};

using Factors = std::array<double, dungeonStageCount>;
constexpr Factors normalFactors{1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8};
// The lowest hard factor is above the highest normal one, so the first hard stage already pays
// more than the last normal stage.
constexpr Factors hardFactors{9, 10, 11, 12, 13, 15, 17, 19, 21, 23};

/// A stage pays one of two sets of the same size.
struct Hoard {
    // piecesOfFullRun counts only the first set. If the second were of another size, that total
    // would be wrong whenever the roll picks it.
    Bundle first, second;
};

using Hoards = std::array<Hoard, dungeonStageCount>;

// clang-format off
constexpr Hoards normalHoards{{
    {{{bow, 1}}, {{armour, 2}}},
    {{{bow, 2}, {armour, 1}}, {{robe, 1}, {spear, 1}}},
    {{{armour, 3}}, {{dagger, 2}}},
    {{{spear, 2}, {armour, 3}}, {{staff, 2}, {dagger, 2}}},
    {{{spear, 4}}, {{staff, 3}}},
    {{{spear, 4}, {robe, 3}}, {{staff, 3}, {sword, 3}}},
    {{{robe, 4}}, {{armour, 4}}},
    {{{spear, 4}, {dagger, 5}}, {{spear, 5}, {sword, 5}}},
    {{{robe, 5}}, {{sword, 6}}},
    {{{spear, 6}, {robe, 5}}, {{dagger, 5}, {sword, 5}}},
}};

constexpr Hoards hardHoards{{
    {{{bow, 6}}, {{armour, 7}}},
    {{{bow, 6}, {armour, 6}}, {{robe, 7}, {spear, 6}}},
    {{{armour, 6}, {robe, 6}, {dagger, 7}}, {{dagger, 7}, {bow, 6}, {staff, 7}}},
    {{{spear, 6}, {armour, 6}, {bow, 7}, {armour, 7}}, {{staff, 6}, {dagger, 6}, {sword, 6}, {spear, 6}}},
    {{{spear, 8}}, {{staff, 7}}},
    {{{spear, 7}, {robe, 7}}, {{staff, 8}, {sword, 8}}},
    {{{armour, 7}, {staff, 7}, {dagger, 7}}, {{armour, 8}, {bow, 8}, {staff, 7}}},
    {{{spear, 7}, {dagger, 7}, {bow, 8}, {dagger, 8}}, {{staff, 8}, {robe, 8}, {sword, 7}, {bow, 8}}},
    {{{spear, 9}, {robe, 8}}, {{dagger, 8}, {sword, 8}}},
    {{{spear, 9}, {robe, 9}, {robe, 8}}, {{dagger, 8}, {dagger, 8}, {sword, 8}}},
}};
// clang-format on

const Hoards& hoardsOf(const Dungeon& dungeon) {
    // Both tables are constants of the same type, so the choice yields a reference to one of them
    // and copies nothing.
    return dungeon.hard ? hardHoards : normalHoards;
}

std::vector<std::string> payMaterials(double factor) {
    std::vector<std::string> won;
    for (const Amount& yield : forestYield) {
        // Truncation drops any fraction of a unit. With the present factors each product is whole,
        // such as 250 * 2.5 = 625, so nothing is lost; a factor like 1.25 would turn 312.5 into
        // 312.
        const Amount amount{yield.stock, truncated(f64(yield.count) * factor)};
        amount.grant();
        won.push_back(amount.text());
    }
    return won;
}

std::vector<std::string> payEquipment(Random& random, const Hoard& hoard) {
    // A roll of exactly 50 takes the second set.
    const Bundle& bundle = random.percentRoll() > 50 ? hoard.first : hoard.second;
    bundle.grant(Quality::advanced);
    return {formatted("高级装备{0}", bundle.countWords())};
}

} // namespace

std::vector<std::string> payStage(Random& random, const Dungeon& dungeon, int stage) {
    // The tables count from 0 and stages from 1. Stage 0 wraps round to a huge index and stage 11
    // gives 10; in both cases at() throws instead of reading beyond the table.
    const auto index = static_cast<std::size_t>(stage - 1);
    if (dungeon.kind == Dungeon::Kind::treasure) return payEquipment(random, hoardsOf(dungeon).at(index));
    return payMaterials((dungeon.hard ? hardFactors : normalFactors).at(index));
}

std::size_t piecesOfFullRun(const Dungeon& dungeon) {
    if (dungeon.kind == Dungeon::Kind::forest) return 0;
    std::size_t pieces = 0;
    for (const Hoard& hoard : hoardsOf(dungeon)) pieces += hoard.first.pieces().size();
    return pieces;
}

} // namespace morvane
