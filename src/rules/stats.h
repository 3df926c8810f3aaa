// The eight fighting stats of the character, so that tables can name one and rules can loop over all.
#pragma once

#include "platform/text.h"
#include "state/records.h"

#include <array>
#include <string_view>

namespace morvane {

enum class Stat { attack, defence, health, critical, speed, dodge, trueDamage, trueDefence };

struct StatInfo {
    Stat stat;
    std::string_view name, sprite;
    MaskedLong Data::PlayerData::*field; ///< For health, the maximum.

    /// "攻击力:30"
    std::string line(Long value) const { return formatted("{0}:{1}", name, value); }
};

inline constexpr std::array<StatInfo, 8> statTable{{
    {Stat::attack, "攻击力", "图标/攻击", &Data::PlayerData::Attack},
    {Stat::defence, "防御力", "图标/防御", &Data::PlayerData::Def},
    {Stat::health, "生命值", "图标/生命", &Data::PlayerData::maxHP},
    {Stat::critical, "暴击基数", "图标/暴击", &Data::PlayerData::baoJiJiShu},
    {Stat::speed, "速度基数", "图标/速度", &Data::PlayerData::suDuJiShu},
    {Stat::dodge, "闪避基数", "图标/闪避", &Data::PlayerData::shanBiJiShu},
    {Stat::trueDamage, "真实伤害", "图标/真伤", &Data::PlayerData::yuanShenDmg},
    {Stat::trueDefence, "真实防御", "图标/真防", &Data::PlayerData::yuanShenDef},
}};

constexpr const StatInfo& infoOf(Stat stat) {
    return statTable.at(static_cast<std::size_t>(stat));
}

/// One number for each stat, all 0 at first.
class PerStat {
public:
    constexpr Long& operator[](Stat stat) { return values_[static_cast<std::size_t>(stat)]; }
    constexpr Long operator[](Stat stat) const { return values_[static_cast<std::size_t>(stat)]; }

private:
    std::array<Long, statTable.size()> values_{};
};

} // namespace morvane
