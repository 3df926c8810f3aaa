#include "expedition/bosses.h"

#include "combat/field/areas.h"
#include "combat/monster_figures.h"
#include "platform/text.h"
#include "rules/tables.h"

#include <algorithm>
#include <array>

namespace morvane {
namespace {

/// By place, so the hundred layers of the fourth chapter share one boss.
constexpr auto monsterName = std::to_array<std::string_view>({
    "武装骷髅",   "变异史莱姆", "狼人酋长",     "蝙蝠队长",   "剧毒骷髅",     "妩媚蛇妖",     "恶魔之眼",
    "蝙蝠亲卫",   "地狱看门人", "魔道之主",     "熔岩怪兽",   "炙热骷髅精英", "极寒骷髅精英", "旱地妖王",
    "巨魔之王",   "野兽之灵",   "荒原霸主",     "蝙蝠魔君",   "泯灭剑豪",     "镜像玩家",     "变异结合体",
    "寄生史莱姆", "深海泰坦",   "深海鲛姬",     "水魔怪",     "云魔",         "海妖之眼",     "鲛魔亲卫",
    "怨念鲛魔",   "深海守护者", "不灭恶魔凯斯", "腐败史莱姆", "腐败之灵",     "破败蛇精",     "冰原守卫",
    "炼狱守卫",   "熔岩鲛魔",   "猩红小子",     "猩红之眼",   "猩红魔君",     "猩红领主",     "猩红史莱姆",
    "猩红恶灵",   "猩红魔女",   "腐化守卫",     "猩红守卫",   "猩红鲛魔",     "猩红大只佬",   "喋血魔眼",
    "猩红暴君",   "猩红恶魔",
});
static_assert(std::ssize(monsterName) == placeOf(areaCount));

/// The bosses of the areas after the band before, up to `lastArea`.
struct Band {
    int lastArea;
    MonsterFigures start;
    MonsterFigures step{};
    int origin = 0;        ///< The area from which the steps are counted.
    Long criticalLack = 0; ///< By how much the critical base is below the other two.
};

constexpr MonsterFigures endgame{47'900'000'000, 290'500'000, 15'200'000, 15'600'000};
/// Beyond this area the steps are multiplied by the distance from it.
constexpr int lastLinearArea = 140;

/// The boss of area 21 is weaker than the one before it, and 10'007'500 is no slip.
constexpr auto bands = std::to_array<Band>({
    {1, {2800, 110, 50, 30}},
    {2, {6500, 325, 125, 60}},
    {.lastArea = 3, .start = {8000, 500, 250, 80}, .criticalLack = 10},
    {.lastArea = 4, .start = {10'000, 650, 350, 140}, .criticalLack = 40},
    {5, {17'000, 900, 600, 200}},
    {6, {35'000, 1600, 1000, 350}},
    {7, {70'000, 2500, 1300, 900}},
    {8, {120'000, 3500, 1500, 1600}},
    {9, {200'000, 5000, 2500, 2500}},
    {10, {400'000, 10'000, 5000, 5000}},
    {15, {600'000, 15'000, 8000, 6000}, {400'000, 6000, 4000, 2500}, 11},
    {20, {2'800'000, 47'000, 30'000, 19'500}, {600'000, 8000, 6000, 3500}, 16},
    {25, {4'750'000, 60'000, 40'000, 30'000}, {1'000'000, 10'000, 4000, 3000}, 21},
    {28, {10'007'500, 115'000, 64'000, 47'000}, {2'000'000, 20'000, 10'000, 8000}, 26},
    {29, {20'000'000, 200'000, 85'000, 80'000}},
    {30, {30'000'000, 300'000, 100'000, 120'000}},
    {70, {40'000'000, 300'000, 100'000, 120'000}, {10'000'000, 50'000, 20'000, 8000}, 31},
    {90, {490'000'000, 2'550'000, 1'000'000, 480'000}, {50'000'000, 250'000, 100'000, 40'000}, 71},
    {110, {2'590'000'000, 8'050'000, 3'200'000, 1'360'000}, {100'000'000, 500'000, 200'000, 80'000}, 91},
    {125, {4'790'000'000, 29'050'000, 7'600'000, 3'120'000}, {200'000'000, 1'000'000, 400'000, 160'000}, 111},
    {130, endgame, {2'000'000'000, 10'000'000, 800'000, 900'000}, 126},
    {lastLinearArea, endgame, {20'000'000'000, 50'000'000, 4'000'000, 4'500'000}, 126},
    {areaCount, endgame, {100'000'000'000, 250'000'000, 20'000'000, 22'500'000}, 126},
});

void setFigures(Data::MonsterData& boss, int area) {
    const Band& band = *std::ranges::lower_bound(bands, area, {}, &Band::lastArea);
    const Long steps = Long{area - band.origin} * std::max(area - lastLinearArea, 1);
    const auto grown = [&](Long MonsterFigures::*figure) {
        return band.start.*figure + band.step.*figure * steps;
    };
    const MonsterFigures figures{grown(&MonsterFigures::health), grown(&MonsterFigures::attack),
                                 grown(&MonsterFigures::defence), grown(&MonsterFigures::bases)};
    figures.giveTo(boss);
    boss.baoJiJiShu -= band.criticalLack;
}

/// It does fall where the crimson areas begin.
Long realmOf(int area) {
    if (isCrimson(area)) return 5 * area - 395;
    return layerOf(area) > 0 ? 2 * area + 93 : 5 * area + 5;
}

} // namespace

Data::MonsterData makeExpeditionBoss(int area) {
    Data::MonsterData boss;
    boss.name = nth(monsterName, placeOf(area));
    if (layerOf(area) > 0) boss.qianZhui = formatted("Lv.{0}", layerOf(area));
    boss.jingJie = realmOf(area);
    setFigures(boss, area);
    return boss;
}

} // namespace morvane
