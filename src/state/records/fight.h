// The records of one fight. They are never saved.
#pragma once

#include "platform/masked.h"

namespace morvane::Data {

/// The opponent.
struct MonsterData {
    MaskedString name;
    MaskedLong jingJie;    ///< Realm level.
    MaskedString qianZhui; ///< A prefix to the name.
    MaskedLong Attack;
    MaskedLong Def;
    MaskedLong maxHP;
    MaskedLong HP;
    MaskedLong baoJiJiShu;  ///< Critical base.
    MaskedLong shanBiJiShu; ///< Dodge base.
    MaskedLong suDuJiShu;   ///< Speed base.
    MaskedLong yuanShenDmg; ///< Soul (true) damage.
    MaskedLong yuanShenDef; ///< Soul (true) defence.

    bool operator==(const MonsterData&) const = default;
};

/// The result of one damage roll.
struct DmgAndBaoJi {
    MaskedLong dmg;
    MaskedBool baoJi; ///< The hit was critical.

    bool operator==(const DmgAndBaoJi&) const = default;
};

} // namespace morvane::Data
