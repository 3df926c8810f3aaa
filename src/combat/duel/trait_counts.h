// How many of each item with a fight trait the character wears. "zi" (purple) items are the advanced ones,
// "fen" (pink) the rare ones.
#pragma once

#include "platform/masked.h"

namespace morvane {

struct TraitCounts {
    /// Of the active equipment bar. Rare items count up to three, advanced ones without limit.
    static TraitCounts ofWornItems();

    /// A dagger and a robe of one quality.
    bool completeSet() const { return (ziBiCnt >= 1 && ziPaoCnt >= 1) || (fenBiCnt >= 1 && fenPaoCnt >= 1); }

    MaskedInt ziZhangCnt;  ///< Advanced staves.
    MaskedInt ziBiCnt;     ///< Advanced daggers.
    MaskedInt ziPaoCnt;    ///< Advanced robes.
    MaskedInt fenJianCnt;  ///< Rare swords.
    MaskedInt fenQiangCnt; ///< Rare spears.
    MaskedInt fenZhangCnt; ///< Rare staves.
    MaskedInt fenGongCnt;  ///< Rare bows.
    MaskedInt fenJiaCnt;   ///< Rare armours.
    MaskedInt fenBiCnt;    ///< Rare daggers.
    MaskedInt fenPaoCnt;   ///< Rare robes.
};

} // namespace morvane
