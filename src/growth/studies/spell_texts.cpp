/*
 * Holds the table of the ten spells and the functions that write out their bonus in figures. Each
 * entry pairs a fixed description, which states the rule in terms of Lv, with a function that
 * works the same rule out for the SpellFigures it is given. Nothing but care keeps the two in
 * step, so a changed formula has to be changed in both.
 */
#include "attributes/bonuses.h"
#include "growth/studies/spells.h"
#include "platform/text.h"

#include <array>

namespace morvane {
namespace {

// The interval shrinks by a second a level and stays positive because levels end at 5, where it is
// 1. At level 3 and realm 40 the health line reads 10 * 3 * 40 = 1200.
std::string timePassive(const SpellFigures& f) {
    return formatted("生命值+{0}\n星力获取+{1}\n每战斗{2}秒+{3}攻击力", 10 * f.level * f.realm,
                     timeSpellExperience(f.level, f.realm), 6 - f.level, percent(3, f.equipmentAttack));
}

std::string timeActive(const SpellFigures& f) {
    // The description's 10%+(Lv-1)*2%, multiplied out: level 3 gives 14, used for health and for
    // equipment defence alike.
    const Long rate = 2 * f.level + 8;
    return formatted("每战斗{0}秒恢复生命值{1}并提高{2}防御力", 7 - f.level, percent(rate, f.health),
                     percent(rate, f.equipmentDefence));
}

std::string spacePassive(const SpellFigures& f) {
    // Equals (7+(Lv-1)*7) times the realm: 420 at level 2 and realm 30. Dodge and speed get the
    // same amount.
    const Long base = 7 * f.level * f.realm;
    return formatted("闪避基数+{0}\n速度基数+{1}\n当闪避基数或速度基数高于敌人额外提供{2}攻击力", base, base,
                     percent(5 * f.level + 15, f.equipmentAttack));
}

// The slash is shown as a finished amount, 1.75 times the attack at level 3, while speed and dodge
// stay percentages, 14% there.
std::string spaceActive(const SpellFigures& f) {
    const Long rate = 2 * f.level + 8;
    return formatted("每战斗{0}秒释放3道斩击,每次斩击造成{1}伤害并提供{2}%速度基数{3}%闪避基数", 8 - f.level,
                     scaled(f.attack, f32(f.level - 1) * 0.25f + 1.25f), rate, rate);
}

// The threshold is an amount of health, not a percentage: at level 2 it is 35% of the maximum, and
// the extra is 20% of the equipment's attack and defence.
std::string lightPassive(const SpellFigures& f) {
    const Long rate = 5 * f.level + 10;
    return formatted("攻击力+{0}\n闪避基数+{1}\n当生命值低于{2}额外提供{3}攻击力{4}防御力",
                     3 * f.level * f.realm, 5 * f.level * f.realm, percent(5 * f.level + 25, f.health),
                     percent(rate, f.equipmentAttack), percent(rate, f.equipmentDefence));
}

std::string lightActive(const SpellFigures& f) {
    // At level 3 the factor is 2 * 0.5 + 3 = 4, so an attack of 1000 shows 4000 every 6 seconds.
    return formatted("每战斗{0}秒对敌方造成{1}点伤害", 9 - f.level,
                     truncated((f64(f.level - 1) * 0.5 + 3.0) * f64(f.attack)));
}

// The threshold falls as the level rises, from 70% of health at level 1 to 50% at level 5, so the
// bonus holds over a wider range.
std::string darkPassive(const SpellFigures& f) {
    const Long rate = 5 * f.level + 5;
    return formatted("防御力+{0}\n速度基数+{1}\n当生命值高于{2}额外提供{3}攻击力{4}防御力",
                     2 * f.level * f.realm, 5 * f.level * f.realm, percent(75 - 5 * f.level, f.health),
                     percent(rate, f.equipmentAttack), percent(rate, f.equipmentDefence));
}

std::string darkActive(const SpellFigures& f) {
    // Attack and defence share one factor, so they are added first: 1000 and 400 at level 2 give
    // 1400 * 3 = 4200, with a weakening of 25%.
    return formatted("首次出手释放{0}点伤害的斩击并削弱敌方{1}%防御力",
                     (f.attack + f.defence) * (f.level + 1), 5 * f.level + 15);
}

std::string thunderPassive(const SpellFigures& f) {
    // 4 * Lv + 1 is the description's 5+(Lv-1)*4: at level 3 it is 13, or 260 attack at realm 20.
    return formatted("攻击力+{0}\n暴击基数+{1}\n暴击伤害提高{2}%", f.realm * (4 * f.level + 1),
                     7 * f.level * f.realm, 5 * f.level + 15);
}

std::string thunderActive(const SpellFigures& f) {
    return formatted("每战斗{0}秒对敌方造成两段{1}倍暴击伤害", 8 - f.level, f64(f.level - 1) * 0.25 + 1.0);
}

// clang-format off
constexpr std::array<Spell, 10> spells{{
    {Element::time, Spell::passive, "时间魔术",
     "1.生命值+<color=#00FFBE>10*Lv*玩家等级</color>\n"
     "2.星力获取+<color=#00FFBE>2^(Lv-1)*玩家等级</color>\n"
     "3.每战斗<color=#00FFBE>6-Lv</color>秒+<color=#00FFBE>3%装备攻击力</color>",
     timePassive},
    {Element::time, Spell::active, "时间回溯",
     "每战斗<color=#00FFBE>7-Lv</color>秒恢复自身最大生命值的10%+(Lv-1)*2%\n"
     "并提高10%+(Lv-1)*2%的装备防御力",
     timeActive},
    {Element::space, Spell::passive, "适应之力",
     "1.闪避基数+<color=#00FFBE>(7+(Lv-1)*7)*玩家等级</color>\n"
     "2.速度基数+<color=#00FFBE>(7+(Lv-1)*7)*玩家等级</color>\n"
     "3.当闪避基数或速度基数高于敌人\n"
     "额外提供<color=#00FFBE>20%+(Lv-1)*5%装备攻击力</color>",
     spacePassive},
    {Element::space, Spell::active, "速攻战术",
     "每战斗<color=#00FFBE>8-Lv</color>秒释放3道斩击\n"
     "每次斩击造成<color=#00FFBE>攻击力*(1.25+0.25*(Lv-1))</color>伤害\n"
     "并提供10%+(Lv-1)*2%的速度基数和闪避基数",
     spaceActive},
    {Element::light, Spell::passive, "坚决之心",
     "1.攻击力+<color=#00FFBE>3*Lv*玩家等级</color>\n"
     "2.闪避基数+<color=#00FFBE>(5+(Lv-1)*5)*玩家等级</color>\n"
     "3.当生命值低于<color=#00FFBE>30%+(Lv-1)*5%</color>\n"
     "额外提供<color=#00FFBE>15+(Lv-1)*5%装备攻击力防御力</color>",
     lightPassive},
    {Element::light, Spell::active, "耀斑爆破",
     "每战斗<color=#00FFBE>9-Lv</color>秒对敌方造成<color=#00FFBE>攻击力*(3+0.5*(Lv-1))</color>点伤害",
     lightActive},
    {Element::dark, Spell::passive, "隐忍之力",
     "1.防御力+<color=#00FFBE>(2+(Lv-1)*2)*玩家等级</color>\n"
     "2.速度基数+<color=#00FFBE>(5+(Lv-1)*5)*玩家等级</color>\n"
     "3.当生命值高于<color=#00FFBE>70%-(Lv-1)*5%</color>\n"
     "额外提供<color=#00FFBE>10%+(Lv-1)*5%装备攻击力防御力</color>",
     darkPassive},
    // The fight logs spell this one 暗隐冲决.
    {Element::dark, Spell::active, "暗影冲决",
     "首次出手释放<color=#00FFBE>攻击力*(1+Lv)+防御力*(1+Lv)</color>点伤害的斩击\n"
     "并削弱敌方<color=#00FFBE>20+5*(Lv-1)</color>%防御力",
     darkActive},
    {Element::thunder, Spell::passive, "洪雷之息",
     "1.攻击力+<color=#00FFBE>(5+(Lv-1)*4)*玩家等级</color>\n"
     "2.暴击基数+<color=#00FFBE>(7+(Lv-1)*7)*玩家等级</color>\n"
     "3.暴击伤害提高<color=#00FFBE>20%+(Lv-1)*5%</color>",
     thunderPassive},
    {Element::thunder, Spell::active, "天雷覆地",
     "每战斗<color=#00FFBE>8-Lv</color>秒对敌方造成两段<color=#00FFBE>(1+(Lv-1)*0.25)</color>倍暴击伤害",
     thunderActive},
}};
// clang-format on

} // namespace

std::span<const Spell> allSpells() {
    // The table has static storage, so pointers and references to its entries stay valid for the
    // whole run.
    return spells;
}

} // namespace morvane
