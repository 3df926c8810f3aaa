/*
 * Turns a pet's quality, level and growth, with its owner's stats, into labels, stats and a power
 * figure. `petStats` and `petAttack` take their share of the owner from the same helper, so the
 * two agree, while the growth rate times the level gives the magic strength. `secondaryPet` reads
 * the live record; the other functions work on what they are given.
 */
#include "rules/pet_stats.h"

#include "platform/text.h"
#include "rules/tables.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

struct PetQuality {
    std::string_view name, colour;
};

/// The qualities (pin zhi), lowest first.
constexpr std::array<PetQuality, maxPetQuality + 1> pinZhiNames{{
    {"劣质", ""},
    {"普通", ""},
    {"优秀", "#13FF00"},
    {"精良", "#00D3FF"},
    {"极品", "#5400FF"},
    {"史诗", "#D300FF"},
    {"传说", "#FFF900"},
    {"神器", "#FF0000"},
    {"魔王", "#FF0000"},
    {"战神", "#FF0000"},
    {"☆至尊☆", "#FF0000"},
    {"★魔神★", "#FF0000"},
}};
constexpr PetQuality offTheScale{"辣鸡", ""};

bool onTheScale(Long quality) {
    return quality >= 0 && quality <= maxPetQuality;
}

// The range check has to come before the cast, since -1 would become a huge index. The fallback
// has no colour, so its text stays plain.
const PetQuality& qualityAt(Long quality) {
    return onTheScale(quality) ? pinZhiNames[static_cast<std::size_t>(quality)] : offTheScale;
}

float qualityGain(const Data::ChongWuData& pet) {
    return pet.shuXingZengFu * f32(pet.pinZhi);
}

// The 0.1 is what quality 0 still gets. At 0.05 a point, quality 3 gives 0.15 + 0.1 = 0.25.
float shareOfOwner(const Data::ChongWuData& pet) {
    return qualityGain(pet) + 0.1f;
}

} // namespace

std::string petQualityLabel(Long quality) {
    return inPetQualityColour(qualityAt(quality).name, quality);
}

std::string inPetQualityColour(std::string_view text, Long quality) {
    const std::string_view colour = qualityAt(quality).colour;
    return colour.empty() ? std::string(text) : coloured(text, colour);
}

// Whole division makes the bands: qualities 3 to 5 give 1 + 1 = 2, and 9 to 11 give 3 + 1 = 4.
int petQualityBand(Long quality) {
    return onTheScale(quality) ? static_cast<int>(quality / 3) + 1 : 0;
}

std::string spriteOf(const Data::ChongWuData& pet) {
    return formatted("宠物/{0}({1})", pet.name, pet.jieDuan);
}

// The pointer leads into the live list itself, so look it up again after the list changes.
const Data::ChongWuData* secondaryPet() {
    return entryAt(player().chongWuLan, 0);
}

float petGrowthRate(const Data::ChongWuData& pet) {
    return pet.chengZhang + pet.chengZhangZengFu * f32(pet.pinZhi);
}

float petMagicStrength(const Data::ChongWuData& pet) {
    return petGrowthRate(pet) * f32(pet.Lv);
}

Long petAttack(const Data::ChongWuData& pet, const Data::PlayerData& owner) {
    const float trueDamageShare = 2 * qualityGain(pet) + 1;
    // Truncated once, after the sum. With a gain of 0.05, an attack of 105 and true damage of 5
    // give 15.75 + 5.5 = 21; cut apart, they would give 20.
    return truncated(shareOfOwner(pet) * f32(owner.Attack) + trueDamageShare * f32(owner.yuanShenDmg));
}

PetStats petStats(const Data::ChongWuData& pet, const Data::PlayerData& owner) {
    const float share = shareOfOwner(pet);
    return {.attack = petAttack(pet, owner),
            .defence = scaled(owner.Def, share),
            .health = scaled(owner.maxHP, share),
            .critical = scaled(owner.baoJiJiShu, share),
            .dodge = scaled(owner.shanBiJiShu, share),
            .speed = scaled(owner.suDuJiShu, share)};
}

Long petPower(const PetStats& active, const PetStats& secondary) {
    const auto withoutHealth = [](const PetStats& pet) {
        return pet.attack + 5 * pet.defence + 2 * (pet.critical + pet.dodge + pet.speed);
    };
    // Health is added up before the division, so that only one remainder is lost: 12 and 12 give
    // 3, not 1 + 1.
    return withoutHealth(active) + withoutHealth(secondary) + (active.health + secondary.health) / 8;
}

} // namespace morvane
