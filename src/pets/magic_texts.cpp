/*
 * Turns the numbers in a pet's record into the texts of the panel, using the ids as keys into
 * tables of names and explanations. The functions only read the pet and keep no state. An empty
 * explanation means that there is nothing to tell, and ChongWu then floats no message.
 */
#include "pets/magic_texts.h"

#include "platform/text.h"
#include "rules/pet_stats.h"
#include "rules/tables.h"

namespace morvane {
namespace {

/// By id.
constexpr std::array<std::string_view, petMagicCount> explanations{
    "提升玩家攻击力{0}%",   "增加玩家防御力{0}%",   "恢复玩家当前生命值{0}%", "增加玩家暴击基数{0}%",
    "增加玩家速度基数{0}%", "增加玩家闪避基数{0}%", "提高玩家最大生命值{0}%",
};

// Looked up by the pet's zhuanShuMoFa as a plain index, so the order of the table must not change.
struct ExclusiveMagic {
    std::string_view name, explanation;
};

/// The exclusive (zhuan shu) magics.
constexpr std::array<ExclusiveMagic, 3> zhuanShuMoFaNames{{
    {"无", ""},
    {"魂阎爆破",
     "魂阎爆破:第二次出手时向怪物使用一次魂阎爆破,造成玩家攻击力*2.5*宠物成长值*宠物等级,并降低怪物15%/20%/25%/30%的攻击力(每3个品质提高5%的效果强度)"},
    {"虹吸屏障",
     "虹吸屏障:玩家战斗初始阶段获得免疫任意伤害的魔法屏障,持续1/2/3/4秒(每3个品质提高1秒),并且屏障持续时间内敌人造成的伤害将返还给敌人(受防御减免)"},
}};

constexpr std::array<std::string_view, 4> grades{"初级", "中级", "高级", "大师级"};

} // namespace

std::string growthLine(const Data::ChongWuData& pet) {
    // The rate is a fraction: 0.0045 is shown as 0.45%.
    return formatted("{0}%/级", 100 * petGrowthRate(pet));
}

std::string magicLine(const Data::ChongWuData& pet, std::size_t slot) {
    const PetMagic* magic = entryNumbered(moFaNames, pet.moFa.at(slot));
    return formatted("Lv{0}.{1}", pet.Lv, magic ? inPetQualityColour(magic->name, pet.pinZhi) : "无");
}

// A magic with a rate of its own finishes its figure in double precision, and so shows more digits.
std::string magicExplanation(const Data::ChongWuData& pet, std::size_t slot) {
    const int id = pet.moFa.at(slot);
    if (id == 0) return {};
    const double rate = nth(moFaNames, id).rate;
    const float strength = 100 * petMagicStrength(pet);
    // The format string is picked at run time, so the compiler cannot check it; each explanation
    // may use {0} and no further argument.
    return formatted(fmt::runtime(nth(explanations, id)),
                     rate == 1 ? numberText(strength) : numberText(f64(strength) * rate));
}

std::string exclusiveMagicLine(const Data::ChongWuData& pet) {
    const std::string_view name = zhuanShuMoFaNames.at(pet.zhuanShuMoFa).name;
    if (pet.zhuanShuMoFa == exclusive_magic::none) return std::string(name);
    // Bands count from 1 and the array from 0: band 2 reads grades[1], "中级". A band outside 1 to 4
    // makes at() throw.
    return formatted("{0}({1})", name, grades.at(petQualityBand(pet.pinZhi) - 1));
}

std::string_view exclusiveMagicExplanation(const Data::ChongWuData& pet) {
    return zhuanShuMoFaNames.at(pet.zhuanShuMoFa).explanation;
}

} // namespace morvane
