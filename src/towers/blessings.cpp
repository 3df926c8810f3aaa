/*
 * Turns a level and a kind into a blessing's texts, its value and its effect on a character. The
 * first four kinds read their amounts from blessingBonuses, the fifth its percentage from
 * healPercents, and heals() decides between the two wherever a value is needed. The tally counts
 * blessings by the same two numbers and prints them level by level.
 */
#include "towers/blessings.h"

#include "attributes/bonuses.h"
#include "platform/text.h"
#include "rules/items/items.h"
#include "rules/tables.h"

namespace morvane {
namespace {

struct Kind {
    std::string_view buffName;
    std::string_view buffXiaoGuo; ///< The effect in words.
    std::string_view sprite;
    Long BlessingBonus::*value; ///< Null for the heal.
};

// The order is the numbering: `kind` picks an entry counted from 1. The heal stays last, because
// bonusOf() counts on the lasting kinds being 1 to 4.
constexpr std::array<Kind, Blessing::kindCount> kinds{{
    {"大地之血", "生命值上限+{0}", "图标/生命", &BlessingBonus::health},
    {"嗜血", "攻击力+{0}", "图标/攻击", &BlessingBonus::attack},
    {"磐石", "防御力+{0}", "图标/防御", &BlessingBonus::defence},
    {"激进", "三维基数+{0}", "图标/速度", &BlessingBonus::bases},
    {"冥想", "恢复当前最大生命值{0}%", "图标/冥想", nullptr},
}};

constexpr std::array<Long, Blessing::levelCount> healPercents{30, 50, 70};

const Kind& kindOf(Blessing blessing) {
    return nth(kinds, blessing.kind);
}

bool heals(Blessing blessing) {
    return kindOf(blessing).value == nullptr;
}

const BlessingBonus& bonusOf(Blessing blessing) {
    // The table runs through four kinds for each level: level 2, kind 3 gives 1 * 4 + 3 - 1 = 6.
    // The heal has no entry, and at level 1 its index of 4 would be that of level 2, kind 1, so
    // callers ask heals() first.
    const int index = (blessing.level - 1) * Blessing::lastingKindCount + blessing.kind - 1;
    return blessingBonuses.at(static_cast<std::size_t>(index));
}

/// The value: an amount, or the heal's percentage.
Long buffShuZhi(Blessing blessing) {
    if (heals(blessing)) return nth(healPercents, blessing.level);
    return bonusOf(blessing).*kindOf(blessing).value;
}

void heal(Data::PlayerData& character, Long percent, float factor) {
    // With a maxHP of 1000, 30 percent and a factor of 1.5 this is about 450: HP 500 rises to
    // about 950, while HP 700 would pass the maximum and stops at 1000.
    const float health = f32(character.maxHP * percent) * 0.01f * factor;
    const bool overflows = health + f32(character.HP) > f32(character.maxHP);
    character.HP = overflows ? character.maxHP.get() : character.HP + truncated(health);
}

void strengthen(Data::PlayerData& character, const BlessingBonus& bonus, float factor) {
    character.maxHP += scaled(bonus.health, factor);
    // HP grows with the maximum, so the character lacks as much health as before, not more.
    character.HP += scaled(bonus.health, factor);
    character.Attack += scaled(bonus.attack, factor);
    character.Def += scaled(bonus.defence, factor);
    for (MaskedLong* base : {&character.suDuJiShu, &character.baoJiJiShu, &character.shanBiJiShu})
        *base += scaled(bonus.bases, factor);
}

} // namespace

std::string_view Blessing::name() const {
    return kindOf(*this).buffName;
}

std::string Blessing::effect() const {
    // The pattern comes from the table at run time, so it needs fmt::runtime() to get past the
    // compile-time format check.
    return formatted(fmt::runtime(kindOf(*this).buffXiaoGuo), buffShuZhi(*this));
}

std::string_view Blessing::sprite() const {
    return kindOf(*this).sprite;
}

std::string_view Blessing::levelName() const {
    return nth(qualityTable, level).name;
}

void Blessing::bestow(Data::PlayerData& character, float factor) const {
    if (heals(*this)) return heal(character, buffShuZhi(*this), factor);
    strengthen(character, bonusOf(*this), factor);
}

void BlessingTally::add(Blessing blessing) {
    // Level and kind index the counts directly, which is why both arrays have one slot more than
    // needed; slot 0 stays unused.
    ++counts_.at(static_cast<std::size_t>(blessing.level)).at(static_cast<std::size_t>(blessing.kind));
}

std::string BlessingTally::summary() const {
    std::string text;
    for (int level = 1; level <= Blessing::levelCount; ++level) {
        const auto& counts = counts_.at(static_cast<std::size_t>(level));
        text += formatted("{0}星界赐福：", Blessing{level}.levelName());
        for (std::size_t kind = 1; kind <= kinds.size(); ++kind)
            text += formatted("{0}x{1}{2}", kinds[kind - 1].buffName, counts[kind],
                              kind < kinds.size() ? " " : "\n");
    }
    return text;
}

} // namespace morvane
