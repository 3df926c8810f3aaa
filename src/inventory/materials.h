// The stocks that are shown like items, and the nine of them that the backpack counts beside its grid.
#pragma once

#include "rules/items/items.h"
#include "rules/stocks.h"

namespace morvane {

struct Material {
    Stock stock;
    Quality quality;
    std::string_view description;
};

inline constexpr std::array<Material, 9> backpackMaterials{{
    {Stock::starFlower, Quality::common, "普通的炼制药丸材料"},
    {Stock::waterVine, Quality::common, "普通的炼制药丸材料"},
    {Stock::glassGrass, Quality::common, "普通的炼制药丸材料"},
    {Stock::ironOre, Quality::common, "普通的合成装备材料"},
    {Stock::forgeCrystal, Quality::common, "普通的合成装备材料"},
    {Stock::meteorOre, Quality::common, "普通的合成装备材料"},
    {Stock::soulFragments, Quality::advanced, "高级的材料"},
    {Stock::soulStones, Quality::rare, "稀有的材料"},
    {Stock::championTokens, Quality::rare, "稀有的材料"},
}};

} // namespace morvane
