/*
 * Holds the fixed table of equipment and answers lookups into it. Each piece's slot array tells,
 * by position, what the numbers in an item's `wuPinAtt` mean and from which range they are rolled.
 * The catalogue refers to those arrays through spans, so they have to live as long as it does,
 * which namespace scope ensures. `equipmentOf` computes a row from class and quality, while
 * `findEquipment` goes back from a saved item's name to its row, and `slotsNeeded` builds on that.
 * A compile-time check holds the computed and the written order together.
 */
#include "rules/items/equipment.h"

#include "rules/tables.h"

namespace morvane {
namespace {

using enum EquipmentClass;
using enum Quality;
using enum Stat;

constexpr EquipmentSlot flat(Stat stat, int low, int high) {
    return {SlotEffect::flat, stat, low, high};
}
// The percentage helpers set `low` equal to `high`, so each item of the kind carries the same
// number and `WuPinKu::roll` returns it without a draw.
constexpr EquipmentSlot barBonus(Stat stat, int percent) {
    return {SlotEffect::equipmentBonus, stat, percent, percent};
}
// The percentage is stored positive and only the effect says that it is subtracted:
// `barPenalty(defence, 10)` holds 10, not -10.
constexpr EquipmentSlot barPenalty(Stat stat, int percent) {
    return {SlotEffect::equipmentPenalty, stat, percent, percent};
}
// Unlike `barPenalty`, this cuts the character's total of the stat, not just the share that the
// equipment bar gives.
constexpr EquipmentSlot ownPenalty(Stat stat, int percent) {
    return {SlotEffect::totalPenalty, stat, percent, percent};
}

// Saves hold the numbers by position, so a layout never changes: the rare bow keeps its health slot of 0.
constexpr std::array commonSword{flat(attack, 40, 60), flat(speed, 5, 15)};
constexpr std::array commonSpear{flat(attack, 30, 50), flat(speed, 15, 25)};
constexpr std::array commonBow{flat(attack, 50, 70), flat(critical, 5, 15)};
constexpr std::array commonStaff{flat(attack, 30, 50), flat(dodge, 15, 25)};
constexpr std::array commonArmour{flat(health, 800, 1000), flat(defence, 15, 30)};
// The penalty sits between flat slots, so whoever reads the numbers has to go by the slot's effect
// and not assume an amount.
constexpr std::array commonDagger{flat(attack, 60, 80), barPenalty(defence, 10), flat(critical, 15, 24),
                                  flat(speed, 5, 9)};
constexpr std::array commonRobe{flat(health, 500, 700), flat(critical, 10, 20), flat(speed, 10, 20),
                                flat(dodge, 10, 20)};

constexpr std::array advancedSword{flat(attack, 130, 170), flat(speed, 35, 45), flat(critical, 25, 35)};
constexpr std::array advancedSpear{flat(attack, 100, 140), flat(speed, 40, 55), flat(dodge, 25, 35)};
constexpr std::array advancedBow{flat(attack, 150, 190), flat(critical, 35, 45), flat(speed, 25, 35)};
// Health has equal bounds: an advanced staff gives exactly 500, and only the first three slots are
// drawn.
constexpr std::array advancedStaff{flat(attack, 90, 130), flat(dodge, 50, 65), flat(critical, 35, 45),
                                   flat(health, 500, 500)};
constexpr std::array advancedArmour{flat(health, 2200, 2500), flat(defence, 80, 100), flat(dodge, 40, 50)};
constexpr std::array advancedDagger{flat(attack, 180, 220), ownPenalty(defence, 10), ownPenalty(health, 10),
                                    flat(critical, 50, 60), flat(speed, 25, 35),     flat(dodge, 25, 35)};
// Defence comes first here, while the common robe starts with health, so the stat at a position
// cannot be carried over from one quality to another.
constexpr std::array advancedRobe{flat(defence, 35, 50), flat(health, 1200, 1500), flat(critical, 80, 90),
                                  flat(speed, 70, 80), flat(dodge, 70, 80)};

constexpr std::array rareSword{flat(attack, 550, 650),   barBonus(defence, 10), flat(health, 500, 1500),
                               flat(critical, 100, 140), flat(speed, 120, 180), flat(dodge, 80, 120)};
constexpr std::array rareSpear{flat(attack, 450, 550),  barBonus(defence, 10), flat(health, 500, 1500),
                               flat(critical, 80, 120), flat(speed, 120, 180), flat(dodge, 100, 140)};
constexpr std::array rareBow{flat(attack, 700, 800),   barPenalty(defence, 20), flat(health, 0, 0),
                             flat(critical, 150, 250), flat(speed, 100, 140),   flat(dodge, 80, 120)};
constexpr std::array rareStaff{flat(attack, 400, 500),   barBonus(defence, 15), flat(health, 1000, 2000),
                               flat(critical, 140, 160), flat(speed, 80, 120),  flat(dodge, 160, 240)};
// Only defence and health are rolled. The other four slots are fixed percentages, which
// enhancement does not raise.
constexpr std::array rareArmour{barBonus(attack, 10),   flat(defence, 300, 400), flat(health, 6500, 7500),
                                barBonus(critical, 20), barBonus(speed, 20),     barBonus(dodge, 20)};
constexpr std::array rareDagger{flat(attack, 850, 1000),  ownPenalty(defence, 20), ownPenalty(health, 20),
                                flat(critical, 150, 250), flat(speed, 150, 250),   flat(dodge, 150, 250)};
constexpr std::array rareRobe{flat(defence, 150, 200), flat(health, 3000, 4000), barBonus(critical, 30),
                              barBonus(speed, 30), barBonus(dodge, 30)};

// clang-format off
constexpr std::array<Equipment, 21> catalogue{{
    {sword, common, "陨铁剑", commonSword,
     "由铁匠采用原石与水晶采用一定比例打造出的铁剑,外表看着粗糙,缺锋利无比且耐用."},
    {spear, common, "晶原枪", commonSpear,
     "以高级木材作躯干,通过与提炼出的原石与水晶打造的枪头合并而成,虽然攻击力不高,但是使用起来顺手轻盈."},
    {bow, common, "灵木弓", commonBow,
     "采用注入灵气的高级木材作为弓箭握把,就算是普通的弓箭射出去也威力惊人."},
    {staff, common, "噬火杖", commonStaff,
     "由民间法师教会打造的耐用且可靠的法杖,就算是新人法师使用它也能比较快速得学会操纵火焰."},
    {armour, common, "藤源甲", commonArmour,
     "虽然大部分由藤甲组成,防御不算很高,但它的轻便且耐用深受一些战士的喜爱,是讨伐怪物大部分人为了性价比会选择穿戴的盔甲."},
    {dagger, common, "退魔双匕", commonDagger, ""},
    {robe, common, "侠客战衣", commonRobe, ""},

    {sword, advanced, "碧澜寒冰剑", advancedSword,
     "采用仙山脚下的锻造水晶与原石在火炉中锻造七七四十九天,取出以后使用天山雪晶进行降温萃取以后得到的稀有武器,终日散发寒光,每一刀都很致命."},
    {spear, advanced, "别云枪", advancedSpear,
     "别云枪的枪身由稀有木材打造,枪头由仙山的锻造水晶与原石进行提炼得到,坚硬无比,两者相嵌在一起,使用起来灵活且致命."},
    {bow, advanced, "奕龙弓", advancedBow,
     "奕龙弓使用仙山灵木提炼的木材作为弓柄和由锻造水晶提炼过得到弓弦,搭配在一起使得射出的弓箭不仅精度高且威力巨大,传说曾经有位大侠使用它射死过冥海蛟龙,可见其的威力."},
    {staff, advanced, "天锁流川杖", advancedStaff,
     "法杖的杖柄使用仙山脚下的原石精炼得到,然后将得到增幅过的法珠吸附到精炼的锻造水晶上与杖柄结合,其产生的法力就算普通人也能使用它锁住强敌"},
    {armour, advanced, "无轩战甲", advancedArmour,
     "使用精炼过的陨铁原石作为盔甲底子,使用精炼的锻造水晶和仙山冶火加持打造而成,防御力惊人,普通刀剑砍下也不会留下任何痕迹."},
    {dagger, advanced, "月影流觞之匕", advancedDagger, ""},
    {robe, advanced, "幻影战袍", advancedRobe, ""},

    {sword, rare, "暗剑-雷影", rareSword,
     "那些妄想触碰他的人都会被瞬间释放的黑电化为灰烬,没人知道谁打造的他,也没人这把剑的主人是谁,传闻只有资质得到他认可的人才有资格使用他."},
    {spear, rare, "碧水澜潮-海神", rareSpear,
     "海平面上的平静与风浪全在他的一念之间,传闻他是海洋国度的隗宝,锻造大师使用水中龙晶锻造而成,能够随使用者所想驾驭风浪摧毁敌人."},
    {bow, rare, "天霜月寒-孤影", rareBow,
     "曾经的王国都城繁华无比,所有锻造水平都已达到巅峰,孤影在这样的背景下由王国著名锻造师打造而成,由孤影发射出的箭矢会像被注入了魔法一般自动追踪敌人并造成巨大伤害,如今世界破败,这把弓也不知道遗失在何方."},
    {staff, rare, "辉映流光-黎明", rareStaff,
     "高阶圣堂法师才配持有的稀有权杖,她能够在白天吸收太阳的能量并储存起来,当使用者需要就可以释放强大的太阳光辉摧毁所有敌人."},
    {armour, rare, "深渊之鳞-逆羽", rareArmour,
     "传闻是曾经的屠龙勇士们打败魔龙以后使用它坚硬的黑暗逆鳞打造而成,当使用者穿上它,就可以感受到魔龙的力量流入全身,意志坚定的人能够运用这份力量,而意志薄弱的人则会被魔龙力量反噬变成疯狂的魔物."},
    {dagger, rare, "怜悯之舞-神悦", rareDagger, ""},
    {robe, rare, "苍穹碧落-蝉鸣", rareRobe, ""},
}};
// clang-format on

constexpr std::size_t placeOf(EquipmentClass kind, Quality quality) {
    // Qualities form blocks of seven, one row for each class, so the advanced bow is at 1 * 7 + 2
    // = 9. This relies on both enums counting from 0 in the catalogue's order.
    return static_cast<std::size_t>(quality) * equipmentClasses.size() + static_cast<std::size_t>(kind);
}

// It notices a missing row too: the array would end in a zeroed entry, a common sword by its
// enums, whose place is 0 and not 20.
constexpr bool everyPieceIsInItsPlace() {
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (placeOf(catalogue[i].kind, catalogue[i].quality) != i) return false;
    return true;
}
// A row out of order stops the build here; otherwise `equipmentOf` would hand out a different
// piece without any error.
static_assert(everyPieceIsInItsPlace());

} // namespace

std::string Equipment::sprite() const {
    return itemSprite(item_type::equipment, name);
}

std::span<const Equipment> equipmentCatalogue() {
    return catalogue;
}

// The reference points into the static table, so it stays valid and nobody has to free it. A
// computed row above 20 makes `at` throw.
const Equipment& equipmentOf(EquipmentClass kind, Quality quality) {
    return catalogue.at(placeOf(kind, quality));
}

// Saved items are tied to their row by the name alone, so changing a name in the catalogue would
// cut off the items that already carry it.
const Equipment* findEquipment(const Data::WuPinData& item) {
    return findNamed(catalogue, item.wuPinName);
}

// The figure comes from the catalogue, not from the length of the item's own `wuPinAtt`: 2 for a
// common sword, 6 for a rare one.
std::size_t slotsNeeded(const Data::WuPinData& item) {
    const Equipment* piece = findEquipment(item);
    return piece ? piece->slots.size() : 0;
}

} // namespace morvane
