/*
 * Writes both sides' figures into paired labels, driven by one table. `expose()` binds the labels
 * by row and `open()` fills them by the same index, so a row carries its caption, fields and
 * labels together.
 */
#include "combat/attribute_comparison.h"

#include "combat/duel/duel.h"

namespace morvane {
namespace {

using Own = Data::PlayerData;
using Opposing = Data::MonsterData;

struct Figure {
    std::string_view caption;
    MaskedLong Own::*own;
    MaskedLong Opposing::*opposing;
    std::string_view ownLabel, opposingLabel;
};

// The first row shows maximum health, not what is left of it during the fight.
constexpr std::array<Figure, 6> figures{{
    {"生命值", &Own::maxHP, &Opposing::maxHP, "seePlayerHPText", "seeMonsterHPText"},
    {"攻击力", &Own::Attack, &Opposing::Attack, "seePlayerAttackText", "seeMonsterAttackText"},
    {"防御力", &Own::Def, &Opposing::Def, "seePlayerrDefText",
     "seeMonsterDefText"}, // The two r's are the label's name.
    {"暴击基数", &Own::baoJiJiShu, &Opposing::baoJiJiShu, "seePlayerBaoJiJiShuText",
     "seeMonsterBaoJiJiShuText"},
    {"速度基数", &Own::suDuJiShu, &Opposing::suDuJiShu, "seePlayerSuDuJiShuText", "seeMonsterSuDuJiShuText"},
    {"闪避基数", &Own::shanBiJiShu, &Opposing::shanBiJiShu, "seePlayerShanBiJiShuText",
     "seeMonsterShanBiJiShuText"},
}};

} // namespace

void AttributeComparison::expose(Exposer& ui) {
    // The header sizes the label arrays without seeing this table, so a new row must raise
    // `figureCount` as well.
    static_assert(figures.size() == figureCount);
    ui.widget("seeAttGo", seeAttGo);
    for (std::size_t i = 0; i < figureCount; ++i) {
        ui.widget(figures[i].ownLabel, playerLines_[i]);
        ui.widget(figures[i].opposingLabel, monsterLines_[i]);
    }
}

void AttributeComparison::open(const Duel& duel) {
    // Reads the duel's working figures, so boosts and cuts made before the view opens are
    // included.
    for (std::size_t i = 0; i < figureCount; ++i) {
        const Figure& figure = figures[i];
        playerLines_[i].set(formatted("{0}:{1}", figure.caption, duel.playerData.*figure.own));
        monsterLines_[i].set(formatted("{0}:{1}", figure.caption, duel.monsterData.*figure.opposing));
    }
    seeAttGo.show();
}

} // namespace morvane
