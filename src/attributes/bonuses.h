// The tables of what passive spells, mind methods, meditation, tower blessings, fame and luck are worth.
// The totals add them up, and the panels that offer them show the same figures.
#pragma once

#include "rules/elements.h"
#include "rules/items/items.h"

namespace morvane {

/// What a learnt passive spell adds to one stat, for each realm level of the character.
struct PassiveSpellTerm {
    Element element;
    Stat stat;
    Long perLevel;
    Long extra = 0;

    constexpr Long at(Long level, Long realm) const {
        return level < 1 ? 0 : (perLevel * level + extra) * realm;
    }
};

inline constexpr std::array<PassiveSpellTerm, 9> passiveSpellTerms{{
    {Element::time, Stat::health, 10},
    {Element::space, Stat::dodge, 7},
    {Element::space, Stat::speed, 7},
    {Element::light, Stat::attack, 3},
    {Element::light, Stat::dodge, 5},
    {Element::dark, Stat::defence, 2},
    {Element::dark, Stat::speed, 5},
    {Element::thunder, Stat::attack, 4, 1},
    {Element::thunder, Stat::critical, 7},
}};

inline constexpr Long famePerSpellLevel = 50;

/// The experience for each tick that the passive time spell adds. It doubles with each level.
constexpr Long timeSpellExperience(Long level, Long realm) {
    return level < 1 ? 0 : realm << (level - 1);
}

/// What each level of a mind method gives.
struct MindMethodBonus {
    std::string_view name;
    Consumable book; ///< Each one read is a level.
    MaskedLong Data::XinFaData::*level;
    Long experience, luck;
};

inline constexpr std::array<MindMethodBonus, 3> mindMethodBonuses{{
    {"初级心法", Consumable::basicBook, &Data::XinFaData::chuJiXinFaLv, 25, 5},
    {"高级心法", Consumable::advancedBook, &Data::XinFaData::gaoJiXinFaLv, 100, 30},
    {"大师级心法", Consumable::masterBook, &Data::XinFaData::daShiJiXinFaLv, 300, 100},
}};

/// Where the record keeps the percentage that meditation has added to a stat.
struct MeditationBonus {
    Stat stat;
    MaskedLong Data::ZhuanShengData::*percent;
};

inline constexpr std::array<MeditationBonus, 6> meditationBonuses{{
    {Stat::attack, &Data::ZhuanShengData::gongJiLiAdd},
    {Stat::defence, &Data::ZhuanShengData::fangYuLiAdd},
    {Stat::health, &Data::ZhuanShengData::shengMingAdd},
    {Stat::critical, &Data::ZhuanShengData::baoJiJiShuAdd},
    {Stat::speed, &Data::ZhuanShengData::suDuJiShuAdd},
    {Stat::dodge, &Data::ZhuanShengData::shanBiJiShuAdd},
}};

/// The flat amounts of the day's tower blessing.
struct BlessingBonus {
    Long health = 0, attack = 0, defence = 0;
    Long bases = 0; ///< To each of critical, speed and dodge.
};

/// `ciFuBuff` 1 to 12, in order.
inline constexpr std::array<BlessingBonus, 12> blessingBonuses{{
    // clang-format off
    {.health = 10000}, {.attack = 1500}, {.defence = 300},  {.bases = 300},
    {.health = 25000}, {.attack = 3500}, {.defence = 600},  {.bases = 600},
    {.health = 55000}, {.attack = 7000}, {.defence = 1000}, {.bases = 1300},
    // clang-format on
}};

/// Fame raises the equipment's attack, and luck the drop rate, by the highest rung that they reach.
struct RenownRung {
    Long fame, luck;
    float rate;
};

inline constexpr std::array<RenownRung, 7> renownLadder{{
    {12001, 351, 3.2f},
    {8001, 301, 1.6f},
    {4001, 251, 0.8f},
    {2001, 201, 0.4f},
    {1001, 151, 0.2f},
    {501, 101, 0.1f},
    {201, 51, 0.05f},
}};

} // namespace morvane
