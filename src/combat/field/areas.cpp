/*
 * Turns an area number into the texts and the picture path that the map and the fights show. The
 * area first becomes a place, whose number picks a name from the one table, and the layer is added
 * only where there is one.
 */
#include "combat/field/areas.h"

#include "combat/sprites.h"
#include "platform/text.h"
#include "rules/tables.h"

namespace morvane {
namespace {

/// One for each place, so the hundred layers share theirs.
constexpr auto areaNames = std::to_array<std::string_view>({
    "起源-前线外围",     "起源-宁静之森",     "起源-古城遗迹",       "起源-失落之城",
    "起源-失落之境",     "起源-失魂平原",     "起源-低语之森",       "起源-无妄之地",
    "起源-血色沼泽",     "起源-血色之巢",     "新的征程-旧城区",     "新的征程-废土",
    "新的征程-荒芜平原", "新的征程-炙热恶地", "新的征程-北境荒原",   "新的征程-腐臭之地",
    "新的征程-殒命峡谷", "新的征程-峡谷腹地", "新的征程-孵化地外围", "新的征程-魔物孵化地",
    "海上风暴-废弃海港", "海上风暴-海口",     "海上风暴-诡静海域",   "海上风暴-殒命海岸线",
    "海上风暴-不祥征兆", "海上风暴-海龙卷",   "海上风暴-溟灭风暴",   "海上风暴-海妖再临",
    "海上风暴-海怪领域", "海上风暴-溟灭海湾", "无尽陌路-恶魔领域",   "猩红之地-虚无之地",
    "猩红之地-边城陌地", "猩红之地-噩梦环响", "猩红之地-交界之地",   "猩红之地-猩红再临",
    "猩红之地-猩红平原", "猩红之地-苦痛沼泽", "猩红之地-哀痛之地",   "猩红之地-猩红孵化场",
    "猩红之地-猩红腹地", "猩红之地-猩红蔓延", "猩红之地-侵蚀平原",   "猩红之地-汨罗之丘",
    "猩红之地-猩红峡谷", "猩红之地-弥留之地", "猩红之地-险象环生",   "猩红之地-猩红深渊",
    "猩红之地-猩红魔林", "猩红之地-猩红魔谷", "猩红之地-困兽之斗",
});
// placeOf(150) is 31 + 20 = 51, so a name added or dropped without its area stops the build.
static_assert(std::ssize(areaNames) == placeOf(areaCount));

} // namespace

std::string_view placeName(int area) {
    return nth(areaNames, placeOf(area));
}

std::string areaName(int area) {
    // Area 31 is layer 1 and area 130 layer 100 of the same place; elsewhere layer 0 leaves the
    // name bare.
    if (layerOf(area) == 0) return std::string(placeName(area));
    return formatted("{0}第{1}层", placeName(area), layerOf(area));
}

std::string backdropOf(int area) {
    return backdropNamed(placeName(area));
}

std::string progressText(int progress) {
    return formatted("攻略进度:{0}/{1}", progress, fullProgress);
}

} // namespace morvane
