// The five elements. Each has a path, whose level feeds two stats, and a passive and an active spell.
#pragma once

#include "rules/stats.h"
#include "state/player_manager.h"

#include <string>

namespace morvane {

enum class Element { time, space, light, dark, thunder };

/// What a path adds to one stat.
struct PathTerm {
    Stat stat;
    Long weight;

    /// The halving truncates, so level 1 gives nothing.
    constexpr Long at(Long level) const { return weight * level * (level / 2); }
};

struct ElementInfo {
    Element element;
    std::string_view name;
    MaskedLong Data::PlayerData::*pathLevel;
    MaskedLong Data::BeiDongShuFaLvData::*spellLevel;
    std::array<PathTerm, 2> pathTerms;
};

// clang-format off
inline constexpr std::array<ElementInfo, 5> elementTable{{
    {Element::time, "时间系", &Data::PlayerData::shiJianXi, &Data::BeiDongShuFaLvData::shiJianXi,
     {{{Stat::defence, 5}, {Stat::health, 10}}}},
    {Element::space, "空间系", &Data::PlayerData::kongJianXi, &Data::BeiDongShuFaLvData::kongJianXi,
     {{{Stat::dodge, 5}, {Stat::speed, 5}}}},
    {Element::light, "光明系", &Data::PlayerData::guangMingXi, &Data::BeiDongShuFaLvData::guangMingXi,
     {{{Stat::attack, 5}, {Stat::dodge, 5}}}},
    {Element::dark, "黑暗系", &Data::PlayerData::heiAnXi, &Data::BeiDongShuFaLvData::heiAnXi,
     {{{Stat::defence, 5}, {Stat::speed, 5}}}},
    {Element::thunder, "雷系", &Data::PlayerData::leiXi, &Data::BeiDongShuFaLvData::leiXi,
     {{{Stat::attack, 10}, {Stat::critical, 5}}}},
}};
// clang-format on

constexpr const ElementInfo& infoOf(Element element) {
    return elementTable.at(static_cast<std::size_t>(element));
}

/// The resource path of the element's spell book.
inline std::string spriteOf(Element element) {
    return "术法/魔法书" + std::string(infoOf(element).name);
}

// The live record's levels of an element's two spells.
inline MaskedLong& passiveLevel(Element element) {
    return player().beiDongShuFaLv.at(0).*infoOf(element).spellLevel;
}
inline MaskedLong& activeLevel(Element element) {
    return player().beiDongShuFaLv.at(1).*infoOf(element).spellLevel;
}

} // namespace morvane
