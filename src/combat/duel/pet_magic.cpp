/*
 * Turns the magic ids of a pet into raises and heals of the character. For each id, castPetMagics
 * finds the table entry, isDue decides by the number of the landed hit, and cast works out,
 * applies and reports the amount. One member pointer names both the figure that the share is taken
 * from and the figure that is raised.
 */
#include "combat/duel/pet_magic.h"

#include "combat/duel/duel.h"
#include "rules/pet_species.h"
#include "rules/pet_stats.h"
#include "rules/tables.h"

#include <array>

namespace morvane {
namespace {

using Totals = Data::PlayerData;

struct Magic {
    MaskedLong Totals::*figure;
    std::string_view nameColour, effect, amountColour;

    bool heals() const { return figure == &Totals::HP; }
};

/// By id.
constexpr std::array<Magic, petMagicCount> magics{{
    {&Totals::Attack, "red", "提升玩家攻击力", "red"},
    {&Totals::Def, "black", "增加玩家防御力", "#00A2FF"},
    {&Totals::HP, "green", "恢复玩家生命值", "#C4FF00"},
    {&Totals::baoJiJiShu, "#D300FF", "增加玩家暴击基数", "#FF8B00"},
    {&Totals::suDuJiShu, "#00D3FF", "增加玩家速度基数", "#FF8B00"},
    {&Totals::shanBiJiShu, "#FFF900", "增加玩家闪避基数", "#FF8B00"},
    {&Totals::maxHP, "#C4FF00", "提高玩家最大生命值", "#C4FF00"},
}};

/// The heal repeats, and quickens at quality 4 although the quality bands change at 3.
bool isDue(const Magic& magic, const Data::ChongWuData& pet, int landedHits) {
    // A raise comes with the first landed hit only. The heal comes with hits 4, 8, 12 below
    // quality 4, and with hits 3, 6, 9 from there on.
    if (!magic.heals()) return landedHits == 1;
    return landedHits % (pet.pinZhi < 4 ? 4 : 3) == 0;
}

void apply(Duel& duel, const Magic& magic, Long amount) {
    if (magic.heals()) return duel.heal(amount);
    duel.playerData.*magic.figure += amount;
    // Health rises along with its maximum, so the amount missing stays the same.
    if (magic.figure == &Totals::maxHP) duel.playerData.HP += amount;
}

void cast(Duel& duel, const Data::ChongWuData& pet, int id) {
    const Magic& magic = nth(magics, id);
    const auto& [name, rate] = nth(moFaNames, id);
    // The share is of the figure as it stands now, so the heal shrinks as health falls.
    const float share = petMagicStrength(pet) * f32(duel.playerData.*magic.figure);
    const Long amount = duel.rules->petMagic(truncated(f64(share) * rate));
    apply(duel, magic, amount);
    duel.say(" {0}释放<size=60>{1}</size>{2}<size=60><color={3}>{4}</color></size>点\n", pet.name,
             coloured(name, magic.nameColour), magic.effect, magic.amountColour, amount);
}

} // namespace

void castPetMagics(Duel& duel, const Data::ChongWuData& pet, int landedHits) {
    for (const int id : pet.moFa) {
        // An id without an entry gives null and is skipped, so cast looks up only ids that the
        // table has.
        const Magic* magic = entryNumbered(magics, id);
        if (magic && isDue(*magic, pet, landedHits)) cast(duel, pet, id);
    }
}

} // namespace morvane
