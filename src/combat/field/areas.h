// The world's 150 areas in their five chapters.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace morvane {

struct Chapter {
    std::string_view name;
    int firstArea, lastArea;
};

inline constexpr std::array<Chapter, 5> chapters{{
    {"第一章:起源", 1, 10},
    {"第二章:新的征程", 11, 20},
    {"第三章:海上风暴", 21, 30},
    {"第四章:无尽陌路", 31, 130},
    {"第五章:猩红之地", 131, 150},
}};

inline constexpr int areaCount = chapters.back().lastArea;

constexpr bool isArea(int area) {
    return area >= 1 && area <= areaCount;
}

constexpr bool isCrimson(int area) {
    return area >= chapters.back().firstArea;
}

/// The fourth chapter is one place of a hundred layers.
inline constexpr Chapter layeredChapter = chapters[3];

/// 0 for an area of any other chapter.
constexpr int layerOf(int area) {
    return area >= layeredChapter.firstArea && area <= layeredChapter.lastArea
               ? area - layeredChapter.firstArea + 1
               : 0;
}

/// The place that an area lies in, from 1 to 51.
constexpr int placeOf(int area) {
    return area <= layeredChapter.firstArea
               ? area
               : layeredChapter.firstArea + std::max(area - layeredChapter.lastArea, 0);
}

/// The name of the area's place, which is also that of its backdrop.
std::string_view placeName(int area);
/// The same, with the layer if it has one.
std::string areaName(int area);
/// The resource path of the place's picture.
std::string backdropOf(int area);

/// The win that finds this progress reaches an area's deepest point, so an area takes one win more.
inline constexpr int fullProgress = 100;
/// "攻略进度:37/100"
std::string progressText(int progress);

} // namespace morvane
