// What all items share: the type and quality texts by which the game tells them apart. Also the catalogue
// of the items that are neither equipment nor pills.
#pragma once

#include "state/records.h"

#include <array>
#include <string>
#include <string_view>

namespace morvane {

/// The texts of `wuPinType`.
namespace item_type {
inline constexpr std::string_view equipment = "装备";
inline constexpr std::string_view pill = "丹药";
inline constexpr std::string_view book = "心法书";
inline constexpr std::string_view pass = "通行证";
inline constexpr std::string_view potion = "秘药";
inline constexpr std::string_view egg = "宠物蛋";
} // namespace item_type

/// The resource path of an item's icon, such as "装备/陨铁剑".
std::string itemSprite(std::string_view type, std::string_view name);
std::string spriteOf(const Data::WuPinData& item);

/// Blue (lan), purple (zi) and pink (fen).
enum class Quality { common, advanced, rare };

struct QualityInfo {
    Quality quality;
    std::string_view name; ///< The text of `wuPinPinZhi`.
    std::string_view colour;
    Long fame; ///< Of one worn piece, before enhancement.
};

inline constexpr std::array<QualityInfo, 3> qualityTable{{
    {Quality::common, "普通", "#00A2FF", 30},
    {Quality::advanced, "高级", "#D300FF", 80},
    {Quality::rare, "稀有", "#FFB4B4", 300},
}};

constexpr const QualityInfo& infoOf(Quality quality) {
    return qualityTable.at(static_cast<std::size_t>(quality));
}

/// A text in a quality's colour.
std::string tinted(std::string_view text, Quality quality);

/// Null for a pill or an egg, whose quality is none of the three.
const QualityInfo* findQuality(const Data::WuPinData& item);

enum class Consumable { basicBook, advancedBook, masterBook, normalPass, hardPass, sweepPotion, petEgg };

struct ConsumableInfo {
    Consumable consumable;
    std::string_view type, name, quality;
    int tier;
    std::string_view description;
};

// clang-format off
inline constexpr std::array<ConsumableInfo, 7> consumableTable{{
    {Consumable::basicBook, item_type::book, "初级心法书", "普通", 1, "使用后初级心法层数+1"},
    {Consumable::advancedBook, item_type::book, "高级心法书", "高级", 1, "使用后高级心法层数+1"},
    {Consumable::masterBook, item_type::book, "大师级心法书", "稀有", 1, "使用后大师级心法层数+1"},
    {Consumable::normalPass, item_type::pass, "藏宝通行证(普通)", "普通", 1, "使用后藏宝之地(普通)探索次数恢复1次"},
    {Consumable::hardPass, item_type::pass, "藏宝通行证(困难)", "高级", 1, "使用后藏宝之地(困难)探索次数恢复1次"},
    {Consumable::sweepPotion, item_type::potion, "振奋药水", "稀有", 1, "使用后扫荡次数恢复1次"},
    {Consumable::petEgg, item_type::egg, "神秘宠物蛋", "神秘", 0, "神秘的宠物蛋白银1阶可以孵化"},
}};
// clang-format on

constexpr const ConsumableInfo& infoOf(Consumable consumable) {
    return consumableTable.at(static_cast<std::size_t>(consumable));
}

std::string spriteOf(Consumable consumable);
/// By the item's name; null for any other item.
const ConsumableInfo* findConsumable(const Data::WuPinData& item);

} // namespace morvane
