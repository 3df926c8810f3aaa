// How the item view words the fight traits of ten pieces of equipment. The fights give the effects.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace morvane {

struct TraitText {
    std::string_view name, text;
    std::size_t line = 6; ///< Of the detail view; the lines between the attributes and it stay empty.
};

inline constexpr auto traitTexts = std::to_array<TraitText>({
    {"暗剑-雷影", "特性:<color=#D300FF>黑雷涌动</color>(雷系)\n"
                  "每次攻击附带10%的雷属性暴击伤害,并削去10%的敌人护甲.(最大生效:3)"},
    {"碧水澜潮-海神",
     "特性:<color=blue>波澜世界</color>(空间系)\n攻击附带流血效果,每秒怪物会掉5%的当前生命值,"
     "且对流血效果的怪物技能伤害会额外提高10%.(最大生效:3)"},
    {"辉映流光-黎明", "特性:<color=#FFF900>逐日彩虹</color>(光明系)\n"
                      "所有主动术法强度提高25%,战斗开始提升30%装备防御力.(最大生效:3)"},
    {"天锁流川杖", "特性:所有主动术法强度提高10%.", 4},
    {"天霜月寒-孤影", "特性:时空撕裂(时间系)\n每次攻击附带额外20%怪物护甲伤害,"
                      "且每攻击一次提高10%的暴击基数和50%装备速度基数.(最大生效:3)"},
    {"深渊之鳞-逆羽", "特性:<color=black>深渊凝视</color>(黑暗系)\n"
                      "当怪物生命值高于自己的3倍以上时,每次恢复攻击力50%的生命.(最大生效:3)"},
    {"月影流觞之匕", "特性:+20%装备攻击力,暴击伤害提高10%,主动法术伤害减50%(唯一惩罚)\n"
                     "特殊:能与幻影战袍组成套装,<color=blue>弱点识破</color>(空间系)(唯一被动)."},
    {"怜悯之舞-神悦", "特性:<color=blue>无形利刃</color>(空间系):每装备一把提高20%攻击力,"
                      "主动法术伤害减75%(唯一惩罚),造成的暴击伤害提高10%,战斗时暴击基数x2.(最大生效:3)\n特殊:"
                      "能与苍穹碧落-蝉鸣组成套装<color=blue>弱点识破</color>(空间系)(唯一被动);"
                      "<color=blue>行刺诡道</color>(空间系)(被动)"},
    {"幻影战袍", "特性:+15%的装备三维基数\n"
                 "特殊:能与月影流觞之匕组成套装,<color=blue>弱点识破</color>(空间系)(唯一被动)."},
    {"苍穹碧落-蝉鸣",
     "特性:潜力强化(时间系):战斗时提高自身50%的装备攻击力,战斗时速度基数提高50%(最大生效:3)\n"
     "特殊:能与怜悯之舞-神悦组成套装<color=blue>弱点识破</color>(空间系)(唯一被动);"
     "<color=blue>行刺诡道</color>(空间系)(被动)"},
});

} // namespace morvane
