/*
 * Pins the lookup tables and small formulas of the rules: realm names, stocks, titles, ranks and
 * pet figures. Most tests run a list of inputs through one function and pick values on both sides
 * of a threshold or past the end of a table. Those on stocks and titles need a running TestGame,
 * because they read and change the current player; the others work on plain arguments.
 */
#include "rules/pet_stats.h"
#include "rules/ranks.h"
#include "rules/realm_names.h"
#include "rules/stocks.h"
#include "rules/titles.h"
#include "state/player_manager.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <set>

namespace morvane {
namespace {

using NameCases = std::vector<std::pair<Long, std::string_view>>;

TEST(RealmNames, OfTheCharacter) {
    // A realm spans ten levels up to 150, so 75 is the fifth of its realm, while 封侯 spans twenty,
    // from 151 to 170. Levels below 1 have no name, and those above 290 keep the last one.
    const NameCases cases{{-1, ""},
                          {0, ""},
                          {1, "黑铁级冒险家一级"},
                          {10, "黑铁级冒险家十级"},
                          {11, "青铜级冒险家一级"},
                          {75, "初级守护者五级"},
                          {150, "神级守护者十级"},
                          {151, "封侯一级"},
                          {161, "封侯十一级"},
                          {171, "封王一级"},
                          {231, "圣者一级"},
                          {290, "人前显圣二十级"},
                          {291, "人前显圣二十级"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(playerRealmName(level), name);
}

TEST(RealmNames, OfMonsters) {
    // Monsters stay at ten levels a realm throughout. Past 390 the number in brackets is capped
    // along with the name, so 5000 reads as 390.
    const NameCases cases{{0, ""},
                          {20, "青铜级魔物十级(20级)"},
                          {70, "大师级魔物十级(70级)"},
                          {71, "初级魔兵一级(71级)"},
                          {151, "初级魔将一级(151级)"},
                          {231, "初级魔帅一级(231级)"},
                          {345, "超级魔尊五级(345级)"},
                          {390, "神级魔尊十级(390级)"},
                          {5000, "神级魔尊十级(390级)"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(monsterRealmName(level), name);
}

TEST(Stocks, EachHasItsOwnCounter) {
    const TestGame game;
    std::set<const MaskedLong*> counters;
    // Collecting addresses in a set reveals two stocks that share a counter. The loop ends at
    // growthBooks, so a stock placed after it would go unchecked.
    for (int i = 0; i <= static_cast<int>(Stock::growthBooks); ++i)
        counters.insert(&held(static_cast<Stock>(i)));
    EXPECT_EQ(counters.size(), 25U);
    EXPECT_EQ(&held(Stock::soulStones), &player().money.zhenHunShi);
    EXPECT_EQ(spriteOf(Stock::soulFragments), "货币/镇魂石碎片");
    EXPECT_EQ(spriteOf(Stock::championTokens), "材料/强者之征");
    EXPECT_EQ(spriteOf(Stock::growthBooks), "宠物/宠物道具/成长刷新书");
}

TEST(Stocks, APriceIsPaidWholeOrNotAtAll) {
    const TestGame game;
    const std::array<Amount, 3> price{
        {{Stock::starStones, 100}, {Stock::ironOre, 5}, {Stock::normalFeed, 1}}};
    player().money.xingShi = 150;
    player().caiLiao.tieKuangYuanshi = 4;
    // The feed is lacking too, but the first shortage in the order of the price is reported. The
    // star stones come before it and must still be untouched after the refusal.
    EXPECT_EQ(firstLacking(price), Stock::ironOre);
    EXPECT_FALSE(tryPay(price));
    EXPECT_EQ(player().money.xingShi, 150);

    // Now the ore is exactly 5 and the feed exactly 1: holding just the price is enough.
    grant(std::array<Amount, 2>{{{Stock::ironOre, 1}, {Stock::normalFeed, 1}}});
    EXPECT_TRUE(tryPay(price));
    EXPECT_EQ(player().money.xingShi, 50);
    EXPECT_EQ(player().caiLiao.tieKuangYuanshi, 0);
    EXPECT_EQ(player().chongWu.puTongSiLiao, 0);
}

TEST(Titles, ActOnlyByTheirExactText) {
    const TestGame game;
    struct Case {
        std::string_view worn;
        Title title;
        float effect;
    };
    // The worn text has to match as a whole, colour tag included. Without a match the neutral
    // value depends on the title: 1 for towerAdept and weaponExpert, 0 for demonHunter.
    const std::vector<Case> cases{
        {"<color=#CA3E80>[(1阶)深渊伯爵征服者]</color>", Title::abyssConqueror, 0.08f},
        {"<color=#8B28B4>[(3阶)先锋骑士团]</color>", Title::vanguardKnights, 0.12f},
        {"<color=#FFB4B4>[恶魔猎人]</color>", Title::demonHunter, 0.2f},
        {"<color=red>[(2阶)猩红破坏者]</color>", Title::crimsonDestroyer, 0.4f},
        {"<color=#C4FF00>[(3阶)魔塔适能者]</color>", Title::towerAdept, 1.6f},
        {"<color=#00D3FF>[(1阶)武器专家]</color>", Title::weaponExpert, 1.2f},
        {"<color=#00D3FF>[(1阶)武器专家]</color>", Title::towerAdept, 1},
        {"[(1阶)武器专家]", Title::weaponExpert, 1},
        {"", Title::demonHunter, 0},
    };
    for (const Case& expected : cases) {
        player().chengHao = expected.worn;
        EXPECT_EQ(titleEffect(expected.title), expected.effect) << expected.worn;
    }
}

TEST(Titles, CountersOnlyRiseAndSetTheTier) {
    const TestGame game;
    earnTitle(Title::crimsonDestroyer, 5);
    // A lower count than the one reached is ignored, so the counter stays at 5.
    earnTitle(Title::crimsonDestroyer, 2);
    EXPECT_TRUE(player().chengJiu.list[3]);
    EXPECT_EQ(player().chengJiu.cnt[3], 5);
    for (const auto& [counter, tier] : {std::pair{1, 1}, {2, 2}, {4, 2}, {5, 3}})
        EXPECT_EQ(titleTierFor(counter), tier);
}

TEST(Ranks, FollowTheHighestPath) {
    // A rank holds until the next threshold: 3 is still the first rank and 4 the second. From 28
    // on the name no longer changes.
    const NameCases cases{{0, "入门术士"},      {3, "入门术士"},     {4, "初阶术士"},  {8, "中阶术士"},
                          {12, "高阶术士"},     {16, "术法大师"},    {20, "术法宗师"}, {27, "术法圣者"},
                          {28, "传说之境术士"}, {44, "传说之境术士"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(rankEarnedBy(level).name, name);
}

Data::ChongWuData petWith(float statGain, Long quality) {
    Data::ChongWuData pet;
    pet.shuXingZengFu = statGain;
    pet.pinZhi = quality;
    return pet;
}

TEST(PetFigures, AreAShareOfTheOwners) {
    Data::PlayerData owner;
    owner.Attack = 1000;
    owner.yuanShenDmg = 50;
    owner.Def = 200;
    owner.maxHP = 8000;
    owner.baoJiJiShu = 100;
    owner.shanBiJiShu = 200;
    owner.suDuJiShu = 300;
    const PetStats active = petStats(petWith(0.05f, 3), owner);
    const PetStats secondary = petStats(petWith(0.06f, 0), owner);
    // The figures fit a share of 0.1 + gain × quality: 0.1 + 0.05 × 3 = 0.25 turns 8000 health
    // into 2000, and quality 0 leaves 0.1, or 800. Attack also takes in yuanShenDmg: 250 + 50 ×
    // 1.3 = 315.
    EXPECT_EQ(active, (PetStats{315, 50, 2000, 25, 50, 75}));
    EXPECT_EQ(secondary, (PetStats{150, 20, 800, 10, 20, 30}));
    // Both pets are summed first: attack 465, defence 70 × 5, health 2800 / 8, and the other three
    // 210 × 2.
    EXPECT_EQ(petPower(active, secondary), 465 + 350 + 350 + 420);
    // Health is added before the division: 16 / 8 = 2, whereas dividing each pet's part would give
    // 0 + 1.
    EXPECT_EQ(petPower({.health = 7}, {.health = 9}), 2);
}

TEST(PetFigures, AreReckonedInFloats) {
    Data::PlayerData owner;
    owner.Attack = 123'456'789;
    owner.yuanShenDmg = 7'654'321;
    // Exact arithmetic gives about 103,953,085.7, but floats of this size lie 8 apart. Reckoning
    // in doubles would therefore change the result.
    EXPECT_EQ(petAttack(petWith(0.055f, 11), owner), 103'953'088);

    Data::ChongWuData pet = petWith(0.055f, 7);
    pet.chengZhang = 0.0013f;
    pet.chengZhangZengFu = 0.0011f;
    pet.Lv = 83;
    // 83 × (0.0013 + 0.0011 × 7) = 83 × 0.009 = 0.747, as a float.
    EXPECT_EQ(petMagicStrength(pet), 0.74699998f);
}

TEST(PetQualities, HaveLabelsAndBands) {
    const NameCases labels{{1, "普通"},
                           {2, "<color=#13FF00>优秀</color>"},
                           {11, "<color=#FF0000>★魔神★</color>"},
                           {12, "辣鸡"},
                           {-1, "辣鸡"}};
    for (const auto& [quality, label] : labels) EXPECT_EQ(petQualityLabel(quality), label);
    // Qualities outside the table, such as -1 and 12, fall into band 0, just as they share the
    // fallback label.
    for (const auto& [quality, band] : {std::pair{-1, 0}, {2, 1}, {3, 2}, {8, 3}, {11, 4}, {12, 0}})
        EXPECT_EQ(petQualityBand(quality), band);
}

} // namespace
} // namespace morvane
