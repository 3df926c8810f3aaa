/*
 * Builds items and pets by copying catalogue texts and numbers into save records and drawing the
 * random parts. The three item overloads start from `stackOf` and add what their kind needs; the
 * pet overload copies its species' bounds and then calls the two public roll methods.
 */
#include "rules/items/wu_pin_ku.h"

namespace morvane {
namespace {

Data::WuPinData stackOf(Long count, std::string_view type, std::string_view subtype, std::string_view name) {
    Data::WuPinData item;
    item.wuPinType = type;
    item.wuPinType1 = subtype;
    item.wuPinName = name;
    item.wuPinShuLiang = count;
    return item;
}

} // namespace

Data::WuPinData WuPinKu::make(EquipmentClass kind, Quality quality, int level) const {
    const Equipment& piece = equipmentOf(kind, quality);
    Item item = stackOf(1, item_type::equipment, nameOf(kind), piece.name);
    item.wuPinMiaoShu = piece.description;
    item.wuPinPinZhi = infoOf(quality).name;
    // Common pieces keep the record's default enhancement, whatever level was asked for.
    if (quality != Quality::common) item.wuPinQiangHuaLv = level;
    // Fixed slots get an entry too, because readers find a number by its slot's position.
    for (const EquipmentSlot& slot : piece.slots) item.wuPinAtt.emplace_back(roll(slot));
    return item;
}

Data::WuPinData WuPinKu::make(PillKind kind, int tier, Long count) const {
    const Pill& pill = pillOf(kind);
    Item item = stackOf(count, item_type::pill, "", pill.name(tier));
    if (pill.hasTier(tier)) item.wuPinMiaoShu = pill.description(tier);
    item.wuPinDengJie = tier;
    item.wuPinAtt.emplace_back(pill.bonus(tier));
    return item;
}

Data::WuPinData WuPinKu::make(Consumable consumable, Long count) const {
    const ConsumableInfo& info = infoOf(consumable);
    Item item = stackOf(count, info.type, info.name, info.name);
    item.wuPinMiaoShu = info.description;
    item.wuPinPinZhi = info.quality;
    item.wuPinDengJie = info.tier;
    return item;
}

Data::ChongWuData WuPinKu::make(PetSpecies species) const {
    const PetSpeciesInfo& info = infoOf(species);
    Pet pet;
    pet.name = info.name;
    pet.shuXingZengFu = info.statGain;
    pet.chengZhangMin = info.minGrowth;
    pet.chengZhangMax = info.maxGrowth;
    pet.chengZhangZengFu = info.growthGain;
    pet.zhuanShuMoFa = info.exclusiveMagic;
    // This has to follow the growth bounds above, which it reads back from the pet.
    rollGrowth(pet);
    rollMagics(pet);
    return pet;
}

void WuPinKu::rollGrowth(Pet& pet) const {
    pet.chengZhang = random().range(pet.chengZhangMin.get(), pet.chengZhangMax.get());
}

void WuPinKu::rollMagics(Pet& pet) const {
    // The upper bound is exclusive, and the draws are independent, so a magic can repeat.
    for (MaskedInt& magic : pet.moFa) magic = random().range(1, petMagicCount + 1);
}

Long WuPinKu::roll(const EquipmentSlot& slot) const {
    // The `+ 1` makes `high` reachable: a slot of 40 to 60 draws from range(40, 61).
    return slot.low == slot.high ? slot.low : random().range(slot.low, slot.high + 1);
}

} // namespace morvane
