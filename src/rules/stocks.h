// Everything that the player holds as a plain count: currencies, crafting materials and pet items. Prices,
// recipes and rewards are lists of amounts of these.
#pragma once

#include "platform/masked.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace morvane {

enum class Stock {
    starStones,       ///< 星石
    starCrystals,     ///< 星晶
    soulFragments,    ///< 镇魂石碎片
    soulStones,       ///< 镇魂石
    daoStones,        ///< 道石
    starGodFragments, ///< 星神碎片
    endlessFragments, ///< 无尽碎片
    adCards,          ///< 广告卡; cleared each day
    keptAdCards,      ///< 广告卡; spent after those of the day
    starFlower,       ///< 星陨花
    waterVine,        ///< 水幽藤
    glassGrass,       ///< 琉璃草
    ironOre,          ///< 铁矿原石
    forgeCrystal,     ///< 锻造水晶
    meteorOre,        ///< 陨铁原石
    championTokens,   ///< 强者之征
    monsterBlood,     ///< 魔物之血
    thornFruit,       ///< 荆棘果实
    holyWater,        ///< 圣泉之水
    recastHammers,    ///< 装备重铸锤
    normalFeed,       ///< 普通宠物饲料
    advancedFeed,     ///< 高级宠物饲料
    magicBooks,       ///< 魔法刷新书
    qualityBooks,     ///< 品质刷新书
    growthBooks,      ///< 成长刷新书
};

std::string_view nameOf(Stock stock);
std::optional<Stock> stockNamed(std::string_view name);
/// The resource path of the icon, such as "货币/星石".
std::string spriteOf(Stock stock);
/// The live record's count, to read or to change.
MaskedLong& held(Stock stock);
/// Those of the day and the kept ones together.
Long adCardsHeld();
/// "无尽碎片 300"
std::string holdingText(Stock stock);
/// A count as a counter shows it: from ten thousand on, in whole ten thousands.
std::string shortAmount(Long amount);

struct Amount {
    Stock stock;
    Long count;

    bool affordable() const { return held(stock) >= count; }
    /// Unchecked: ask `affordable()` first.
    void pay() const { held(stock) -= count; }
    void grant() const { held(stock) = heldPlus(held(stock), count); }
    /// "星石x500"
    std::string text() const;

    bool operator==(const Amount&) const = default;
};

// A price names each stock once. Nothing here saves.

/// The first stock of a price of which the player holds too little.
std::optional<Stock> firstLacking(std::span<const Amount> price);
bool affordable(std::span<const Amount> price);
/// Unchecked: ask `affordable()` first.
void pay(std::span<const Amount> price);
/// Pays all of a price, or nothing.
[[nodiscard]] bool tryPay(std::span<const Amount> price);
void grant(std::span<const Amount> reward);

} // namespace morvane
