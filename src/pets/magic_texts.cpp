#include "pets/magic_texts.h"

#include "platform/text.h"
#include "rules/pet_stats.h"

#include <optional>

namespace morvane {
namespace {

struct Magic {
    std::string_view name, explanation;
    /// A magic with a factor finishes its figure in double precision, and so shows more digits.
    std::optional<double> factor = std::nullopt;
};

/// The magics (mo fa), by id.
constexpr std::array<Magic, petMagicCount + 1> moFaNames{{
    {"无", ""},
    {"武器强化魔法", "提升玩家攻击力{0}%", 1.2},
    {"体魄硬化魔法", "增加玩家防御力{0}%"},
    {"生命复苏魔法", "恢复玩家当前生命值{0}%", 0.75},
    {"力量增幅魔法", "增加玩家暴击基数{0}%", 1.5},
    {"速度增幅魔法", "增加玩家速度基数{0}%", 1.5},
    {"感官强化魔法", "增加玩家闪避基数{0}%", 1.5},
    {"生命增幅魔法", "提高玩家最大生命值{0}%"},
}};

/// The exclusive (zhuan shu) magics.
constexpr std::array<Magic, 3> zhuanShuMoFaNames{{
    {"无", ""},
    {"魂阎爆破",
     "魂阎爆破:第二次出手时向怪物使用一次魂阎爆破,造成玩家攻击力*2.5*宠物成长值*宠物等级,并降低怪物15%/20%/25%/30%的攻击力(每3个品质提高5%的效果强度)"},
    {"虹吸屏障",
     "虹吸屏障:玩家战斗初始阶段获得免疫任意伤害的魔法屏障,持续1/2/3/4秒(每3个品质提高1秒),并且屏障持续时间内敌人造成的伤害将返还给敌人(受防御减免)"},
}};

constexpr std::array<std::string_view, 4> grades{"初级", "中级", "高级", "大师级"};

} // namespace

std::string growthLine(const Data::ChongWuData& pet) {
    return formatted("{0}%/级", 100 * petGrowthRate(pet));
}

std::string magicLine(const Data::ChongWuData& pet, std::size_t slot) {
    const int id = pet.moFa.at(slot);
    const std::string name(moFaNames.at(id).name);
    return formatted("Lv{0}.{1}", pet.Lv, id == 0 ? name : inPetQualityColour(name, pet.pinZhi));
}

std::string magicExplanation(const Data::ChongWuData& pet, std::size_t slot) {
    const Magic& magic = moFaNames.at(pet.moFa.at(slot));
    const float percent = 100 * petMagicStrength(pet);
    return formatted(fmt::runtime(magic.explanation),
                     magic.factor ? numberText(f64(percent) * *magic.factor) : numberText(percent));
}

std::string exclusiveMagicLine(const Data::ChongWuData& pet) {
    const std::string_view name = zhuanShuMoFaNames.at(pet.zhuanShuMoFa).name;
    if (pet.zhuanShuMoFa == exclusive_magic::none) return std::string(name);
    return formatted("{0}({1})", name, grades.at(petQualityBand(pet.pinZhi) - 1));
}

std::string_view exclusiveMagicExplanation(const Data::ChongWuData& pet) {
    return zhuanShuMoFaNames.at(pet.zhuanShuMoFa).explanation;
}

} // namespace morvane
