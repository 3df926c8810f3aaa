// The four special dungeons, two forests and two treasure grounds, and the gates before each.
#pragma once

#include "rules/tables.h"
#include "state/records.h"

#include <array>
#include <string>
#include <string_view>

namespace morvane {

inline constexpr int dungeonStageCount = 10;

struct Dungeon {
    enum class Kind { forest, treasure };

    Kind kind;
    bool hard;
    Long firstRealm;            ///< A rebirth opens every dungeon whatever the realm.
    std::string_view realmName; ///< As the refusal calls that realm.
    MaskedInt Data::WorldData::*entriesToday;

    std::string_view name() const { return kind == Kind::forest ? "萦纡之森" : "藏宝之地"; }
    /// The difficulty.
    std::string_view nanDu() const { return hard ? "困难" : "普通"; }
    /// "萦纡之森(困难)"
    std::string title() const;

    Long dailyEntries() const;
    bool realmReached() const;
    /// Why the realm or the backpack bars the way; empty when neither does.
    std::string obstacle() const;
};

/// Areas 1 to 4, in order.
inline constexpr std::array<Dungeon, 4> dungeons{{
    {Dungeon::Kind::forest, false, 21, "白银级冒险家一级", &Data::WorldData::teShuFuBen1Cnt},
    {Dungeon::Kind::forest, true, 41, "白金级冒险家一级", &Data::WorldData::teShuFuBen2Cnt},
    {Dungeon::Kind::treasure, false, 41, "白金级冒险家一级", &Data::WorldData::teShuFuBen3Cnt},
    {Dungeon::Kind::treasure, true, 61, "大师级冒险家一级", &Data::WorldData::teShuFuBen4Cnt},
}};

constexpr const Dungeon& dungeonAt(int area) {
    return nth(dungeons, area);
}

} // namespace morvane
