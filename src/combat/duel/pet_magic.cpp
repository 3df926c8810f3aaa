#include "combat/duel/pet_magic.h"

#include "combat/duel/duel.h"
#include "rules/pet_stats.h"

#include <algorithm>
#include <array>

namespace morvane {
namespace {

using Totals = Data::PlayerData;

struct Magic {
    int id;
    MaskedLong Totals::*figure;
    double rate;
    std::string_view name, effect, amountColour;

    bool heals() const { return figure == &Totals::HP; }
};

constexpr std::array<Magic, 7> magics{{
    {1, &Totals::Attack, 1.2, "<color=red>武器强化魔法</color>", "提升玩家攻击力", "red"},
    {2, &Totals::Def, 1, "<color=black>体魄硬化魔法</color>", "增加玩家防御力", "#00A2FF"},
    {3, &Totals::HP, 0.75, "<color=green>生命复苏魔法</color>", "恢复玩家生命值", "#C4FF00"},
    {4, &Totals::baoJiJiShu, 1.5, "<color=#D300FF>力量增幅魔法</color>", "增加玩家暴击基数", "#FF8B00"},
    {5, &Totals::suDuJiShu, 1.5, "<color=#00D3FF>速度增幅魔法</color>", "增加玩家速度基数", "#FF8B00"},
    {6, &Totals::shanBiJiShu, 1.5, "<color=#FFF900>感官强化魔法</color>", "增加玩家闪避基数", "#FF8B00"},
    {7, &Totals::maxHP, 1, "<color=#C4FF00>生命增幅魔法</color>", "提高玩家最大生命值", "#C4FF00"},
}};

/// The heal repeats, and quickens at quality 4 although the quality bands change at 3.
bool isDue(const Magic& magic, const Data::ChongWuData& pet, int landedHits) {
    if (!magic.heals()) return landedHits == 1;
    return landedHits % (pet.pinZhi < 4 ? 4 : 3) == 0;
}

void apply(Duel& duel, const Magic& magic, Long amount) {
    if (magic.heals()) return duel.heal(amount);
    duel.playerData.*magic.figure += amount;
    if (magic.figure == &Totals::maxHP) duel.playerData.HP += amount;
}

void cast(Duel& duel, const Data::ChongWuData& pet, const Magic& magic) {
    const float share = petMagicStrength(pet) * f32(duel.playerData.*magic.figure);
    const Long amount = duel.rules->petMagic(truncated(f64(share) * magic.rate));
    apply(duel, magic, amount);
    duel.say(" {0}释放<size=60>{1}</size>{2}<size=60><color={3}>{4}</color></size>点\n", pet.name, magic.name,
             magic.effect, magic.amountColour, amount);
}

} // namespace

void castPetMagics(Duel& duel, const Data::ChongWuData& pet, int landedHits) {
    for (const int id : pet.moFa) {
        const auto* magic = std::ranges::find(magics, id, &Magic::id);
        if (magic != magics.end() && isDue(*magic, pet, landedHits)) cast(duel, pet, *magic);
    }
}

} // namespace morvane
