// The experience (xing li) curve: what a breakthrough costs, and how often cultivation pays.
#pragma once

#include "platform/numbers.h"

namespace morvane {

/// Cultivation pays once in so many seconds, while playing and while away.
inline constexpr int tickSeconds = 5;

/// The experience that it costs to break through from realm level `Lv`.
Long getUpExp(Long Lv);

} // namespace morvane
