#include "combat/field/field_monsters.h"

#include "combat/field/areas.h"
#include "combat/field/field_figures.h"
#include "combat/monster_figures.h"

#include <algorithm>
#include <array>

namespace morvane {
namespace {

constexpr auto monsterName = std::to_array<std::string_view>({
    "绿史莱姆",   "红史莱姆",   "蓝史莱姆",     "红蝙蝠战士", "紫蝙蝠战士", "绿蝙蝠战士",   "白骷髅战士",
    "红骷髅战士", "蓝骷髅战士", "沼泽毒物",     "石像鬼",     "剧毒骷髅",   "蝙蝠守卫",     "蝙蝠队长",
    "变异史莱姆", "弓弩蛇妖",   "极寒武装骷髅", "野猪守卫",   "野猪战士",   "炙热武装骷髅",
});
/// Name prefixes, the fierce ones first.
constexpr auto monsterQianZhui = std::to_array<std::string_view>(
    {"凶狠的", "恶毒的", "狂暴的", "神秘的", "强大的", "脆弱的", "懦弱的", "普通的"});

/// Who lives in the areas up to `lastArea`.
struct Habitat {
    int lastArea;
    int firstName, endOfNames;
    int prefixes;            ///< How many of the prefixes to draw from.
    std::string_view prefix; ///< Borne by all, in place of a drawn one.
};

constexpr std::array<Habitat, 6> habitats{{
    {10, 0, 11, 8, ""},
    {20, 8, 20, 5, ""},
    {30, 0, 20, 5, ""},
    {125, 0, 20, 0, "疯狂的"},
    {130, 0, 20, 0, "污染的"},
    {areaCount, 0, 20, 0, "<color=white>(猩红)</color>"},
}};

void drawName(Data::MonsterData& monster, Random& random, const Habitat& habitat) {
    const auto draw = [&](int low, int high) { return static_cast<std::size_t>(random.range(low, high)); };
    monster.name = monsterName.at(draw(habitat.firstName, habitat.endOfNames));
    monster.qianZhui =
        habitat.prefix.empty() ? monsterQianZhui.at(draw(0, habitat.prefixes)) : habitat.prefix;
}

/// It does fall where the crimson areas begin.
Long realmOf(int area, int tenths) {
    if (isCrimson(area)) return 5 * area - 405;
    return layerOf(area) > 0 ? 2 * area + 93 : 5 * area + (tenths + 1) / 2;
}

/// It keeps the prefix that was drawn.
Data::MonsterData asWorldWatcher(Data::MonsterData monster) {
    monster.name = "世界看守者";
    monster.jingJie = 380;
    constexpr MonsterFigures figures{.health = 100'000'000'000,
                                     .attack = 555'555'555,
                                     .defence = 100'000'000'000,
                                     .bases = 10'000'000'000};
    figures.giveTo(monster);
    return monster;
}

} // namespace

Data::MonsterData makeFieldMonster(Random& random, int area, int progress) {
    Data::MonsterData monster;
    // Every monster is first named as in the first chapter; further on those two draws are thrown away.
    drawName(monster, random, habitats.front());
    if (!isArea(area)) return asWorldWatcher(monster);
    if (area > habitats.front().lastArea)
        drawName(monster, random, *std::ranges::lower_bound(habitats, area, {}, &Habitat::lastArea));
    monster.jingJie = realmOf(area, progress / 10);
    drawFieldFigures(monster, random, area, progress / 10);
    return monster;
}

} // namespace morvane
