/*
 * Builds each list of realm names once, on the first request, by running through stages, their
 * tiers and the steps of each tier. A level is then simply an index into the list, clamped at both
 * ends. The lists live as long as the program, so the references handed out stay valid.
 */
#include "rules/realm_names.h"

#include "platform/text.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace morvane {
namespace {

using Names = std::vector<std::string>;
using Words = std::span<const char* const>;

constexpr std::array steps{"一",   "二",   "三",   "四",   "五",   "六",   "七",   "八",   "九",   "十",
                           "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十"};
constexpr std::array metals{"黑铁级", "青铜级", "白银级", "黄金级", "白金级", "钻石级", "大师级"};
constexpr std::array grades{"初级", "中级", "高级", "超级", "王级", "皇级", "帝级", "神级"};
constexpr std::array honours{"封侯", "封王", "封皇", "尊者", "圣者", "返璞归真", "人前显圣"};

/// A run of tiers of equal length, each named by its own word and the rank that they share.
struct Stage {
    Words tiers;
    std::string_view rank;
    // At most 20, the number of words in `steps`.
    std::size_t tierLength = 10;
};

constexpr std::array<Stage, 3> playerStages{{{metals, "冒险家"}, {grades, "守护者"}, {honours, "", 20}}};
constexpr std::array<Stage, 5> monsterStages{
    {{metals, "魔物"}, {grades, "魔兵"}, {grades, "魔将"}, {grades, "魔帅"}, {grades, "魔尊"}}};

Names namesOf(std::span<const Stage> stages) {
    // The empty name takes index 0, so that level 1 lands on index 1. Player level 37 is then the
    // seventh step of the fourth tier, "黄金级冒险家七级".
    Names names{""};
    for (const Stage& stage : stages)
        for (const char* tier : stage.tiers)
            for (const char* step : Words(steps).first(stage.tierLength))
                names.push_back(formatted("{0}{1}{2}级", tier, stage.rank, step));
    return names;
}

// Starts at 1 to leave the name of level 0 empty.
Names numbered(Names names) {
    for (std::size_t level = 1; level < names.size(); ++level) names[level] += formatted("({0}级)", level);
    return names;
}

// Clamped while still signed; a negative level cast first would end up at the last name.
const std::string& nearest(const Names& names, Long level) {
    return names[static_cast<std::size_t>(std::clamp<Long>(level, 0, std::ssize(names) - 1))];
}

} // namespace

const std::string& playerRealmName(Long level) {
    static const Names names = namesOf(playerStages);
    return nearest(names, level);
}

const std::string& monsterRealmName(Long level) {
    static const Names names = numbered(namesOf(monsterStages));
    return nearest(names, level);
}

} // namespace morvane
