// The two ways of measuring the character.
#pragma once

namespace morvane {

enum class TotalsMode {
    ordinary,
    /// Equipment counts several times over and the three bases thrice; spells, meditation, the blessing and
    /// extra critical damage do not count at all.
    desireTower,
};

} // namespace morvane
