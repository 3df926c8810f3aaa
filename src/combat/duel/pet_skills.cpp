/*
 * Plays the pets' part in a duel: it counts the character's landed hits, casts magics by that
 * count, and holds a barrier between the opponent and the character. The barrier absorbs until its
 * end time, gives the sum back with the first blow after that, and then lets everything through.
 * The absorbed sum has no field here: it lives in duel.statistics, so whatever changes that total
 * changes the returned damage too.
 */
#include "combat/duel/pet_skills.h"

#include "combat/duel/duel.h"
#include "combat/duel/pet_magic.h"
#include "rules/pet_species.h"
#include "rules/pet_stats.h"
#include "state/player_manager.h"

#include <algorithm>
#include <array>
#include <optional>

namespace morvane {
namespace {

// Refers to the pet's record instead of copying it, so it is meant for use at once and must not
// outlive that record.
struct Caster {
    const Data::ChongWuData& pet;
    std::string name;
};

/// An exclusive magic acts once, and the deployed pet comes first.
std::optional<Caster> casterOf(int exclusiveMagic) {
    // If both pets know the magic, only the deployed one casts it, and its quality alone sets the
    // strength.
    const Data::ChongWuData& deployed = player().chongWuData;
    const Data::ChongWuData* secondary = secondaryPet();
    if (deployed.zhuanShuMoFa == exclusiveMagic) return Caster{deployed, deployed.name.get()};
    if (secondary && secondary->zhuanShuMoFa == exclusiveMagic)
        return Caster{*secondary, "(副宠)" + secondary->name.get()};
    return std::nullopt;
}

void soulBlast(Duel& duel, const Caster& caster) {
    constexpr std::array cutByBand{0.0, 0.15, 0.2, 0.25, 0.3};
    const Data::ChongWuData& pet = caster.pet;
    // Plain growth, without what the quality adds to the other magics.
    const Long damage = truncated(f32(duel.playerData.Attack) * 2.5f * pet.chengZhang * f32(pet.Lv));
    // The quality band is the index: band 2 takes 0.2, so an attack of 1000 loses 200. A band past
    // the last entry makes `at` throw.
    const Long cut = truncated(f64(duel.monsterData.Attack) *
                               cutByBand.at(static_cast<std::size_t>(petQualityBand(pet.pinZhi))));
    duel.hurtOpponent(damage, Statistic::hunYanBaoPo);
    // The cut lasts, as nothing here gives it back, and the floor keeps attack from turning
    // negative.
    duel.monsterData.Attack = std::max<Long>(duel.monsterData.Attack - cut, 0);
    duel.say(
        " {0}释放<size=60><color=red>魂阎爆破</color></size>造成<size=60><color=red>{1}</color></size>点伤害,"
        "并降低怪物<size=60><color=red>{2}</color></size>点攻击力\n",
        caster.name, damage, cut);
}

} // namespace

void PetSkills::chongWuJiNengPanDingChuShi(Duel& duel) {
    const std::optional<Caster> caster = casterOf(exclusive_magic::siphonBarrier);
    if (!caster) return;
    hongXiPingZhangOk = false;
    // The band serves as a number of seconds: in band 3 the barrier absorbs while the fight clock
    // is below 3.
    hongXiPingZhangEndTime = f32(petQualityBand(caster->pet.pinZhi));
    duel.say(" {0}释放<size=60>虹吸屏障</size>吸收伤害\n", caster->name);
}

void PetSkills::chongWuJiNengPanDing(Duel& duel) {
    // Counting comes first, so the first landed hit is number 1, as the magics expect. Hits count
    // without a pet too.
    ++playerAttCnt;
    if (!player().chongWu.yongYouBB) return;
    castPetMagics(duel, player().chongWuData, playerAttCnt);
    // The count only rises, so the blast can come no more than once for this object.
    if (playerAttCnt != 2) return;
    if (const std::optional<Caster> caster = casterOf(exclusive_magic::soulBlast)) soulBlast(duel, *caster);
}

Long PetSkills::throughBarrier(Duel& duel, const Blow& blow) {
    if (hongXiPingZhangOk) return blow.damage + blow.extra;
    // The blow that ends the barrier reaches the character with its damage, while its extra part
    // goes into the returned sum.
    if (duel.fightTime >= hongXiPingZhangEndTime) {
        returnAbsorbed(duel, blow.extra);
        return blow.damage;
    }
    // This total is what returnAbsorbed reads later, so an absorbed blow has to be recorded here.
    duel.statistics.add(Statistic::hongXiPingZhangDmg, blow.damage);
    duel.say(" <color=orange>{0}</color>攻击<color=brown>{1}</color>伤害被虹吸屏障吸收\n",
             duel.opponentName(), duel.playerName());
    return 0;
}

void PetSkills::returnAbsorbed(Duel& duel, Long extra) {
    const Long absorbed = duel.statistics[Statistic::hongXiPingZhangDmg];
    // With 500 absorbed, a defence of 200 and an extra of 50, the opponent takes 350. A defence of
    // 600 brings it to 0, and the barrier is still used up.
    const Long damage = std::max<Long>(absorbed - duel.monsterData.Def + extra, 0);
    hongXiPingZhangOk = true;
    // Health may drop below 0 here, which the turn logic treats as fallen just like 0.
    duel.monsterData.HP -= damage;
    duel.say(" <color=orange>{0}</color>受到虹吸屏障返还伤害<color=red><size=60>{1}</size></color>点\n",
             duel.opponentName(), damage);
}

} // namespace morvane
