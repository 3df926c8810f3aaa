/*
 * Works out what the furnace page in LianDan shows and charges: which recipes exist, what a brew
 * costs and why a tier is still shut. Recipes are built from the pill catalogue on demand, while
 * cost and gates come from one table row for each tier, counted from 1. The gates read the live
 * player record. brewCost does not consult them, so a caller has to ask for the refusal itself
 * before it charges.
 */
#include "alchemy/pill_recipes.h"

#include "inventory/consuming.h"
#include "platform/text.h"
#include "rules/ranks.h"
#include "rules/tables.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

struct BrewTier {
    Long starStones, starCrystals, eachHerb; ///< For one pill.
    const Rank& lowestRank;
    bool needsRebirth;
};

constexpr std::array<BrewTier, pillTierCount> brewTiers{{
    {10'000, 100, 200, rankLadder[0], false},
    {30'000, 300, 700, rankLadder[0], false},
    {70'000, 700, 1500, rankLadder[0], false},
    {150'000, 1500, 3000, rankLadder[2], false},
    {300'000, 3000, 7000, rankLadder[3], false},
    {500'000, 5000, 15'000, rankLadder[4], true},
    {800'000, 8000, 30'000, rankLadder[6], true},
}};

const BrewTier& rulesOf(int tier) {
    return nth(brewTiers, tier);
}

bool lacksRebirth(const BrewTier& rules) {
    return rules.needsRebirth && player().zhuanSheng.zhuanShengCnt <= 0;
}

// Only a rank of the ladder can be too low: any other text passes.
bool rankTooLow(const BrewTier& rules) {
    const Rank* rank = findNamed(rankLadder, player().wenDaoData.ZhiJie);
    return rank && rank->index < rules.lowestRank.index;
}

/// It reads the allowance that the backpack last stored, which may lag behind the realm.
Long shownEatLimit() {
    // The test is strict: at lastRealmOfBaseLimit itself the base figure still shows.
    return player().playerData.jingJie > lastRealmOfBaseLimit ? pillLimit() : basePillLimit;
}

} // namespace

// The third defence pill alone has a word of its own for its stat.
std::string PillRecipe::effect() const {
    const Pill& pill = pillOf(kind);
    const bool ownWord = tier == 3 && kind == PillKind::defence;
    return formatted("{0}+{1}", ownWord ? "灵防" : infoOf(pill.stat).name, pill.bonus(tier));
}

std::string PillRecipe::description() const {
    return formatted("名称：{0}\n效果：{1}\n限制服用：{2}颗", pillOf(kind).name(tier), effect(),
                     shownEatLimit());
}

std::vector<PillRecipe> pillRecipesOf(int tier) {
    std::vector<PillRecipe> recipes;
    for (const Pill& pill : pillCatalogue)
        if (pill.hasTier(tier)) recipes.push_back({tier, pill.kind});
    return recipes;
}

// The thousands of a code are its tier, so only that tier's recipes are compared: 3002 looks
// through tier 3 for the second kind of the catalogue. LianDan's 0 for no selection matches no
// recipe and gives an empty result.
std::optional<PillRecipe> findPillRecipe(int code) {
    for (const PillRecipe& recipe : pillRecipesOf(code / 1000))
        if (recipe.code() == code) return recipe;
    return std::nullopt;
}

// Ten pills of tier 2 take 300,000 star stones, 3000 star crystals and 7000 of each herb. Each
// tier names the same five stocks, and LianDan relies on that when it takes its snapshot from the
// list for tier 1 alone.
std::vector<Amount> brewCost(int tier, Long count) {
    const BrewTier& rules = rulesOf(tier);
    return {{Stock::starStones, rules.starStones * count},
            {Stock::starCrystals, rules.starCrystals * count},
            {Stock::starFlower, rules.eachHerb * count},
            {Stock::waterVine, rules.eachHerb * count},
            {Stock::glassGrass, rules.eachHerb * count}};
}

// Rebirth is tested before rank. brewLock keeps the same order, so that the message and the lock
// name the same obstacle.
std::string brewRefusal(int tier) {
    const BrewTier& rules = rulesOf(tier);
    if (lacksRebirth(rules)) return "需一次转生";
    if (rankTooLow(rules)) return formatted("职阶达到{0}可炼制", rules.lowestRank.name);
    return {};
}

std::string brewLock(int tier) {
    const BrewTier& rules = rulesOf(tier);
    if (lacksRebirth(rules)) return "一次转生";
    if (rankTooLow(rules)) return std::string(rules.lowestRank.name);
    return {};
}

} // namespace morvane
