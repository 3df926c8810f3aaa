/*
 * Keeps no text of its own but builds both reports from the running totals. They walk the same
 * table of lines from the start and differ only in the last source they include. The value of a
 * Statistic is the index into the totals and the lines alike, so the two orders must agree.
 */
#include "combat/duel/statistics.h"

#include "platform/text.h"

namespace morvane {
namespace {

// The placeholders are checked only when a line is formatted, because the text reaches fmt at run
// time.
constexpr std::array lines{
    "时间回溯恢复生命值:<color=#C4FF00>{0}</color>点\n",
    "<color=blue>速攻战术</color>造成伤害:<color=red>{0}</color>\n",
    "<color=#FFF900>耀斑爆破</color>造成伤害:<color=red>{0}</color>\n",
    "<color=black>暗隐冲决</color>造成伤害:<color=red>{0}</color>\n",
    "<color=#D300FF>天雷覆地</color>造成伤害<color=red>{0}</color>\n",
    "普通攻击造成伤害<color=red>{0}</color>\n",
    "宠物攻击造成伤害<color=red>{0}</color>\n",
    "蛮狠斩击造成伤害<color=red>{0}</color>\n",
    "魂阎爆破造成伤害<color=red>{0}</color>\n",
    "虹吸屏障返还伤害<color=red>{0}</color>\n", // Says "returned", and shows what was absorbed.
    "<color=#D300FF>黑雷涌动</color>造成伤害<color=red>{0}</color>\n",
    "<color=blue>波澜世界</color>造成伤害<color=red>{0}</color>\n",
    "空间撕裂造成伤害<color=red>{0}</color>\n",
};
// This checks the number of lines, not their order.
static_assert(lines.size() == static_cast<std::size_t>(Statistic::fenGong) + 1);

} // namespace

std::string Statistics::summary() const {
    return linesThrough(Statistic::puTongGongJi);
}

std::string Statistics::shangHaiTongJi() const {
    return linesThrough(Statistic::fenGong);
}

std::string Statistics::linesThrough(Statistic last) const {
    std::string text;
    // The bound is included: plain hits have index 5, so the short summary looks at six lines. If
    // all of them are 0, the text stays empty.
    for (std::size_t i = 0; i <= static_cast<std::size_t>(last); ++i)
        if (totals_[i] != 0) text += formatted(fmt::runtime(lines.at(i)), totals_[i]);
    return text;
}

} // namespace morvane
