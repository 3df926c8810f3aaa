// What pets do in a duel beyond their hits: the deployed pet's magics, and the two exclusive magics, which
// the secondary pet may bring too.
#pragma once

#include "platform/masked.h"

namespace morvane {

class Duel;

/// All that one landed action of the opponent deals.
struct Blow {
    Long damage; ///< The hit with its true damage.
    Long extra;  ///< See DuelRules::extraBlow.
};

class PetSkills {
public:
    /// At the opening of a duel: raises the siphon barrier.
    void chongWuJiNengPanDingChuShi(Duel& duel);
    /// After each landed hit: the magics and the soul blast.
    void chongWuJiNengPanDing(Duel& duel);
    /// The damage that reaches the character. The barrier absorbs the blows of the first seconds, and
    /// returns their sum with the next one.
    Long throughBarrier(Duel& duel, const Blow& blow);

private:
    void returnAbsorbed(Duel& duel, Long extra);

    MaskedInt playerAttCnt;             ///< The character's landed hits.
    bool hongXiPingZhangOk = true;      ///< The barrier has returned its sum, or there is none.
    MaskedFloat hongXiPingZhangEndTime; ///< The second of the fight clock at which it stops absorbing.
};

} // namespace morvane
