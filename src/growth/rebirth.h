// The rules of rebirth (zhuan sheng): what it takes, what it carries over, what it gives and what it resets.
#pragma once

#include "rules/stats.h"

#include <string_view>

namespace morvane {

/// A stat's base value after a rebirth: half of its total, but never less than before.
Long carriedValue(const StatInfo& stat, const Data::PlayerData& base, const Data::PlayerData& totals);

/// The realm level that the next rebirth needs.
Long rebirthLevel(const Data::PlayerSaveData& save);
/// Why the character cannot be reborn now; empty when it can.
std::string_view rebirthRefusal(const Data::PlayerSaveData& save);
/// `totals` are those of the character as it is before.
void beReborn(Data::PlayerSaveData& save, const Data::PlayerData& totals, DateTime now);

} // namespace morvane
