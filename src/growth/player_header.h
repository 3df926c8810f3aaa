// The header above every panel: who the character is, and the three main currencies.
#pragma once

#include "growth/watched.h"
#include "platform/bindings.h"
#include "state/records.h"

namespace morvane {

class PlayerHeader {
public:
    void expose(Exposer& ui);
    /// Cheap enough for every step: it formats only what has changed.
    void mainUI(const Data::PlayerSaveData& save);

private:
    void showIdentity(const Data::PlayerSaveData& save);
    void showMoney(const Data::Money& money);

    Image touXiangKuangImage; ///< The portrait's frame, which tells the rebirths.
    Label nameText;
    Label dangQianJingJie; ///< Realm and level.
    Label dangQianZhiJie;  ///< Rank.
    Label xingShi;         ///< Star stones.
    Label xingJing;        ///< Star crystals.
    Label daoShi;          ///< Dao stones.

    Watched<MaskedString, MaskedString, MaskedString, Long, Long> shownIdentity_;
    Watched<Long, Long, Long> shownMoney_;
};

} // namespace morvane
