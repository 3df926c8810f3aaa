#include "growth/studies/spells.h"

#include "rules/tables.h"
#include "state/player_manager.h"

#include <array>

namespace morvane {
namespace {

/// The passive spells' five steps, the active spells' five, and what a mastered active spell shows. A
/// mastered passive spell shows the row after its last, which is the first active price.
constexpr std::array<StudyPrice, 11> prices{{
    studyPrice(250000, 2000, 500, 50),
    studyPrice(500000, 6000, 1000, 100),
    studyPrice(1000000, 10000, 2000, 200),
    studyPrice(2000000, 14000, 4000, 400),
    studyPrice(4000000, 18000, 8000, 800),
    studyPrice(400000, 2000, 500, 50),
    studyPrice(800000, 6000, 1000, 100),
    studyPrice(1600000, 10000, 2000, 200),
    studyPrice(3200000, 14000, 4000, 400),
    studyPrice(6400000, 18000, 8000, 800),
    prohibitivePrice(999999999),
}};

struct RealmGate {
    Long firstLevel;
    std::string_view refusal;
};

/// By the spell's present level.
constexpr std::array<RealmGate, Spell::topLevel> gates{{{11, "青铜级冒险家一阶可升级"},
                                                        {21, "白银级冒险家一阶可升级"},
                                                        {31, "黄金级冒险家一阶可升级"},
                                                        {41, "白金级冒险家一阶可升级"},
                                                        {51, "钻石级冒险家一阶可升级"}}};

} // namespace

MaskedLong& Spell::level() const {
    return tier == passive ? passiveLevel(element) : activeLevel(element);
}

const StudyPrice& Spell::price() const {
    return prices.at(tier * gates.size() + static_cast<std::size_t>(level().get()));
}

Long Spell::realmNeeded() const {
    const Long learned = level();
    return learned < topLevel ? gates.at(static_cast<std::size_t>(learned)).firstLevel : 0;
}

// The tier rule comes first, so it also answers for a mastered active spell.
std::string_view Spell::refusal() const {
    const Long learned = level();
    if (tier == active && learned >= passiveLevel(element)) return "术法等级不能大于同系上一阶术法等级";
    if (learned >= topLevel) return "已满级";
    if (player().playerData.jingJie < realmNeeded())
        return gates.at(static_cast<std::size_t>(learned)).refusal;
    if (!affordable(price())) return "材料不足";
    return {};
}

const Spell* findSpell(int code) {
    return findBy(allSpells(), &Spell::code, code);
}

} // namespace morvane
