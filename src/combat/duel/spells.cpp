#include "combat/duel/spells.h"

#include "state/player_manager.h"

#include <array>

namespace morvane {
namespace {

struct Element {
    MaskedLong Data::BeiDongShuFaLvData::*level;
    void (PassiveSpells::*passive)(Duel&, Long level);
    void (ActiveSpells::*active)(Duel&, Long level);
};

using Levels = Data::BeiDongShuFaLvData;

/// In the order of casting: a later spell sees what the earlier ones have changed.
constexpr std::array<Element, 5> elements{{
    {&Levels::shiJianXi, &PassiveSpells::time, &ActiveSpells::time},
    {&Levels::kongJianXi, &PassiveSpells::space, &ActiveSpells::space},
    {&Levels::guangMingXi, &PassiveSpells::light, &ActiveSpells::light},
    {&Levels::heiAnXi, &PassiveSpells::dark, &ActiveSpells::dark},
    {&Levels::leiXi, &PassiveSpells::thunder, &ActiveSpells::thunder},
}};

} // namespace

void Spells::advance(float seconds) {
    passive_.advance(seconds);
    active_.advance(seconds);
}

void Spells::shuFaPanDing(Duel& duel) {
    const Levels& passiveLevels = player().beiDongShuFaLv.at(0);
    const Levels& activeLevels = player().beiDongShuFaLv.at(1);
    for (const Element& element : elements) {
        if (const Long level = passiveLevels.*element.level; level >= 1)
            (passive_.*element.passive)(duel, level);
        if (const Long level = activeLevels.*element.level; level >= 1)
            (active_.*element.active)(duel, level);
    }
}

} // namespace morvane
