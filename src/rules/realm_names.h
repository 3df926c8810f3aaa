// The display names of realm levels (jing jie). Levels have no cap but the names end, so a level beyond the
// last name keeps that name; a level of 0 or less has none.
#pragma once

#include "platform/numbers.h"

#include <string>

namespace morvane {

/// "黑铁级冒险家一级" to "人前显圣二十级", at level 290.
const std::string& playerRealmName(Long level);
/// "黑铁级魔物一级(1级)" to "神级魔尊十级(390级)".
const std::string& monsterRealmName(Long level);

} // namespace morvane
