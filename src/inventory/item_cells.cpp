/*
 * Turns items and material stocks into rows for the backpack's widgets. Each row carries in its
 * argument the index that a tap hands back, which ties the drawn cell to its list entry.
 */
#include "inventory/item_cells.h"

#include "inventory/materials.h"
#include "platform/text.h"
#include "rules/tables.h"

namespace morvane {
namespace {

// A count is shown from 2 and a level from 1, so a single unenhanced item has neither.
Row cellOf(const Data::WuPinData& item) {
    return {.title = item.wuPinName.get(),
            .detail = item.wuPinShuLiang >= 2 ? formatted("{0}", item.wuPinShuLiang) : "",
            .note = item.wuPinQiangHuaLv >= 1 ? formatted("+{0}", item.wuPinQiangHuaLv) : "",
            .sprite = spriteOf(item),
            .style = item.wuPinPinZhi.get()};
}

Row counterOf(const Material& material) {
    // numberOf counts from 1, while seeCaiLiao looks the material up by an index from 0, hence the
    // subtraction.
    return {.title = std::string(nameOf(material.stock)),
            .detail = shortAmount(held(material.stock)),
            .sprite = spriteOf(material.stock),
            .style = std::string(infoOf(material.quality).name),
            .argument = numberOf(backpackMaterials, material) - 1};
}

} // namespace

std::vector<Row> itemCells(std::span<const Data::WuPinData> items, std::size_t cellCount) {
    std::vector<Row> cells(cellCount);
    for (std::size_t i = 0; i < cellCount; ++i) {
        if (i < items.size()) cells[i] = cellOf(items[i]);
        // Empty cells get an index too.
        cells[i].argument = static_cast<int>(i);
    }
    return cells;
}

std::vector<Row> materialCounters() {
    return rowsOf(backpackMaterials, counterOf);
}

} // namespace morvane
