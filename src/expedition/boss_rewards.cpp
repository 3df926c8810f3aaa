/*
 * Pays a beaten expedition boss straight into the live record and logs each gain in the duel.
 * Crimson bosses pay stones, fragments and perhaps a title tier; the others pay champion tokens
 * first and then roll their drops in table order.
 */
#include "expedition/boss_rewards.h"

#include "combat/duel/duel.h"
#include "combat/field/areas.h"
#include "expedition/boss_drops.h"
#include "rules/stocks.h"
#include "rules/tables.h"
#include "rules/titles.h"

namespace morvane {
namespace {

/// From `firstArea` on, the tokens rise with each area of a flight, and each flight starts a little higher.
struct TokenStairs {
    int lastArea, firstArea;
    int first, perArea;
    int flightLength = areaCount, perFlight = 0;
};

// As in the drop tables, the last areas must rise for the search. Rows without a flight length
// form a single flight.
constexpr std::array<TokenStairs, 6> tokenStairs{{
    {4, 1, 0, 0},
    {10, 5, 1, 1},
    {20, 11, 10, 5},
    {30, 21, 60, 10},
    {70, 31, 160, 2, 4, 10},
    {130, 71, 260, 8, 5, 50},
}};

/// Whose bosses earn the tiers of the crimson destroyer's title.
constexpr std::array<int, titleTierCount> titleAreas{140, 145, 150};

// Area 36 is 5 past 31: 160 + 5 / 4 * 10 + 5 % 4 * 2 = 172. An area above 130 has no row and must
// not be passed.
Long tokensOf(int area) {
    const TokenStairs& stairs = *std::ranges::lower_bound(tokenStairs, area, {}, &TokenStairs::lastArea);
    const int climbed = area - stairs.firstArea;
    return stairs.first + climbed / stairs.flightLength * stairs.perFlight +
           climbed % stairs.flightLength * stairs.perArea;
}

void give(Duel& duel, const Amount& amount) {
    // Areas 1 to 4 earn no tokens, and this keeps a gain of zero out of the log.
    if (amount.count == 0) return;
    amount.grant();
    duel.say(" 获得{0}\n", amount.text());
}

/// A single common weapon has a measure word of its own.
std::string_view countWords(Quality quality, const Bundle& bundle) {
    const auto pieces = bundle.pieces();
    const bool oneWeapon = pieces.size() == 1 && pieces.front().kind != EquipmentClass::armour;
    return oneWeapon && quality == Quality::common ? "一把" : bundle.countWords();
}

void roll(const BossDrop& drop, Random& random, Duel& duel) {
    // A certain drop skips the roll and uses up no random number. At a chance of 20, a roll of 20
    // already misses.
    if (drop.chance != certain && random.percentRoll() >= f32(drop.chance)) return;
    const int choices = static_cast<int>(drop.bundles.size());
    const int pick = choices > 1 ? random.range(0, choices) : 0;
    const Bundle& bundle = drop.bundles[static_cast<std::size_t>(pick)];
    bundle.grant(drop.quality);
    duel.say(" 幸运爆炸!获得{0}品质装备{1}\n", infoOf(drop.quality).name, countWords(drop.quality, bundle));
}

void payCrimson(int area, Duel& duel) {
    for (int tier = 1; tier <= titleTierCount; ++tier)
        if (area == nth(titleAreas, tier)) earnTitleTier(Title::crimsonDestroyer, tier);
    // Counts from 1 at the first area of the last chapter, so its third area pays 30'000 stones
    // and 300 fragments.
    const Long depth = area - chapters.back().firstArea + 1;
    give(duel, {Stock::daoStones, 10'000 * depth});
    give(duel, {Stock::starGodFragments, 100 * depth});
}

} // namespace

void payBossReward(int area, Random& random, Duel& duel) {
    // Crimson areas must turn off here, before tokensOf() searches a table that ends at 130.
    if (isCrimson(area)) return payCrimson(area, duel);
    give(duel, {Stock::championTokens, tokensOf(area)});
    for (const BossDrop& drop : bossDrops(area)) roll(drop, random, duel);
}

} // namespace morvane
