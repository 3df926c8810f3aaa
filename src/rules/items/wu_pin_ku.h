// The item store (wu pin ku): makes every item and pet of the game from the catalogues, with fresh rolls.
// It only makes them. The caller finds room and saves, and no level, tier or count is clamped.
#pragma once

#include "platform/component.h"
#include "rules/items/equipment.h"
#include "rules/items/pills.h"
#include "rules/pet_species.h"

namespace morvane {

class WuPinKu final : public Component, public Single<WuPinKu> {
    using Item = Data::WuPinData;
    using Pet = Data::ChongWuData;
    using Class = EquipmentClass;

public:
    explicit WuPinKu(Scene& scene) : Component(scene, "WuPinKu") {}

    /// Draws once for each slot that has a range, in slot order. A common piece ignores `level`.
    Item make(EquipmentClass kind, Quality quality, int level = 0) const;
    Item make(PillKind kind, int tier, Long count) const;
    Item make(Consumable consumable, Long count = 1) const;
    /// Draws the growth, then the three magics.
    Pet make(PetSpecies species) const;
    // A pet's books repeat those draws.
    void rollGrowth(Pet& pet) const;
    void rollMagics(Pet& pet) const;

    // Equipment, named by its quality's colour (lan blue, zi purple, fen pink) and its class.
    Item lanJian() const { return make(Class::sword, Quality::common); }
    Item lanQiang() const { return make(Class::spear, Quality::common); }
    Item lanGong() const { return make(Class::bow, Quality::common); }
    Item lanZhang() const { return make(Class::staff, Quality::common); }
    Item lanJia() const { return make(Class::armour, Quality::common); }
    Item lanBi() const { return make(Class::dagger, Quality::common); }
    Item lanPao() const { return make(Class::robe, Quality::common); }

    Item ziJian(int level) const { return make(Class::sword, Quality::advanced, level); }
    Item ziQiang(int level) const { return make(Class::spear, Quality::advanced, level); }
    Item ziGong(int level) const { return make(Class::bow, Quality::advanced, level); }
    Item ziZhang(int level) const { return make(Class::staff, Quality::advanced, level); }
    Item ziJia(int level) const { return make(Class::armour, Quality::advanced, level); }
    Item ziBi(int level) const { return make(Class::dagger, Quality::advanced, level); }
    Item ziPao(int level) const { return make(Class::robe, Quality::advanced, level); }

    Item fenJian(int level) const { return make(Class::sword, Quality::rare, level); }
    Item fenQiang(int level) const { return make(Class::spear, Quality::rare, level); }
    Item fenGong(int level) const { return make(Class::bow, Quality::rare, level); }
    Item fenZhang(int level) const { return make(Class::staff, Quality::rare, level); }
    Item fenJia(int level) const { return make(Class::armour, Quality::rare, level); }
    Item fenBi(int level) const { return make(Class::dagger, Quality::rare, level); }
    Item fenPao(int level) const { return make(Class::robe, Quality::rare, level); }

    // Pills (dan).
    Item zhanHunDan(int tier, Long count) const { return make(PillKind::attack, tier, count); }
    Item huTiDan(int tier, Long count) const { return make(PillKind::defence, tier, count); }
    Item guiSuDan(int tier, Long count) const { return make(PillKind::health, tier, count); }
    Item moXueDan(int tier, Long count) const { return make(PillKind::critical, tier, count); }
    Item poKongDan(int tier, Long count) const { return make(PillKind::speed, tier, count); }
    Item miZongDan(int tier, Long count) const { return make(PillKind::dodge, tier, count); }
    Item moXinDan(int tier, Long count) const { return make(PillKind::trueDamage, tier, count); }
    Item zhenHunDan(int tier, Long count) const { return make(PillKind::trueDefence, tier, count); }

    // Mind-method books (xin fa shu), treasure passes (cang bao), the sweep potion and the mystery egg.
    Item chuJiXinFaShu() const { return make(Consumable::basicBook); }
    Item gaoJiXinFaShu() const { return make(Consumable::advancedBook); }
    Item daShiJiXinFaShu() const { return make(Consumable::masterBook); }
    Item cangBaoPuTong(Long count) const { return make(Consumable::normalPass, count); }
    Item cangBaoKunNan(Long count) const { return make(Consumable::hardPass, count); }
    Item shenHunMiYao(Long count) const { return make(Consumable::sweepPotion, count); }
    Item shenMiChongWuDan() const { return make(Consumable::petEgg); }

    // Pets (chong wu).
    Pet ciKeTuChongWu() const { return make(PetSpecies::rabbit); }
    Pet fuLingYuChongWu() const { return make(PetSpecies::fish); }
    Pet xuKongHaiXingChongWu() const { return make(PetSpecies::starfish); }

private:
    Long roll(const EquipmentSlot& slot) const;
};

} // namespace morvane
