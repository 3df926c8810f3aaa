// The two towers, and where the record keeps each one's passes and best floor.
#pragma once

#include "state/player_manager.h"

#include <string_view>

namespace morvane {

/// For each tower. A run takes one, and so does a sweep.
inline constexpr Long dailyPasses = 5;
inline constexpr std::string_view noPassRefusal = "通行证不足";
inline constexpr std::string_view noAdCardRefusal = "广告卡不足";

struct Tower {
    std::string_view name;
    MaskedLong Data::MoTaData::*passField;
    MaskedLong Data::MoTaData::*bestFloorField;

    MaskedLong& passes() const { return player().moTa.*passField; }
    /// The number of the highest floor won. Floors count from 0.
    MaskedLong& bestFloor() const { return player().moTa.*bestFloorField; }
};

inline constexpr Tower desireTower{"欲望之塔", &Data::MoTaData::passCardNumb, &Data::MoTaData::curMax};
inline constexpr Tower endlessTower{"无尽之塔", &Data::MoTaData::passCardNumb1, &Data::MoTaData::curMax1};

} // namespace morvane
