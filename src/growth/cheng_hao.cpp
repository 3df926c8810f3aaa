/*
 * Lists the titles with what they give and how they are earned, and puts an earned one on. What is
 * earned, and at which tier, is read from the player's achievement records whenever the list is
 * built. A row carries its number in the table as argument, which is the number that
 * zhuangBeiChengHao expects. The worn title is stored as its text, not as a number.
 */
#include "growth/cheng_hao.h"

#include "platform/text.h"
#include "rules/tables.h"
#include "rules/titles.h"
#include "state/player_manager.h"

#include <cmath>
#include <span>

namespace morvane {
namespace {

struct TitleBlurb {
    std::string_view effect; ///< {0} stands for the percentages of the tiers.
    std::string_view feat;
    std::string_view sprite;
};

/// By achievement slot.
constexpr std::array<TitleBlurb, titleTable.size()> blurbs{{
    {"星力获取+{0}", "领取世界Boss击杀奖励1/3/6次", "图标/世界Boss"},
    {"星力获取+{0}", "领取世界Boss击杀奖励1/3/6次", "图标/防御"},
    {"全属性+{0}", "抵达世界地图第130区域的最深处", "图标/世界"},
    {"猩红之地的侵蚀减轻{0}", "在神游中征服第140/145/150区域", "图标/神游"},
    {"无尽碎片收益+{0}", "无尽之塔达到600/1200/1800层", "图标/魔塔"},
    {"普通攻击伤害+{0}", "装备5件+10，10件+10，10件+15", "图标/强化"},
}};

/// "20%/40%/60%": what each tier adds to going without the title.
std::string tierPercentages(const TitleInfo& info) {
    std::string text;
    // Entry 0 is the value without the title, so the tiers begin at entry 1, and an untiered title
    // shows that one alone. Effects of 1, 1.2 and 1.4 would read 20%/40%; rounding hides the float
    // error in the differences.
    for (const float effect : std::span(info.effects).subspan(1, info.tiered ? titleTierCount : 1))
        text += formatted("{0}{1}%", text.empty() ? "" : "/", std::round((effect - info.effects[0]) * 100));
    return text;
}

bool earned(Title title) {
    return player().chengJiu.list[achievementSlot(title)];
}

const std::string& earnedText(Title title) {
    return titleText(title, titleTierFor(player().chengJiu.cnt[achievementSlot(title)]));
}

// The mark compares texts: if a higher tier has another text, the row loses its mark until the
// title is equipped again. The effect needs fmt::runtime because its format string comes from a
// table.
Row titleRow(const TitleInfo& info) {
    const TitleBlurb& blurb = blurbs.at(achievementSlot(info.title));
    return {.title = earnedText(info.title),
            .detail = formatted(fmt::runtime(blurb.effect), tierPercentages(info)),
            .note = std::string(blurb.feat),
            .sprite = std::string(blurb.sprite),
            .argument = numberOf(titleTable, info),
            .enabled = earned(info.title),
            .marked = player().chengHao == earnedText(info.title)};
}

} // namespace

void ChengHao::expose(Exposer& ui) {
    ui.widget("chengHao", chengHao);
    ui.handler("openChengJiu", [this] { openChengJiu(); });
    ui.handler("zhuangBeiChengHao", [this](int number) { zhuangBeiChengHao(number); });
}

void ChengHao::openChengJiu() {
    chengHao.set(rowsOf(titleTable, titleRow));
}

// The choice is left to the next save.
void ChengHao::zhuangBeiChengHao(int number) {
    const TitleInfo* info = entryNumbered(titleTable, number);
    if (!info) return;
    if (!earned(info->title)) return Float("未获得该称号");
    player().chengHao = earnedText(info->title);
    Float("装备称号成功");
    // Builds the list anew, so that the mark moves to the title just put on.
    openChengJiu();
}

} // namespace morvane
