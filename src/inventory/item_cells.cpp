#include "inventory/item_cells.h"

#include "inventory/materials.h"
#include "platform/text.h"

namespace morvane {
namespace {

Row cellOf(const Data::WuPinData& item) {
    Row cell;
    cell.title = item.wuPinName.get();
    cell.sprite = spriteOf(item);
    cell.style = item.wuPinPinZhi.get();
    if (item.wuPinShuLiang >= 2) cell.detail = formatted("{0}", item.wuPinShuLiang);
    if (item.wuPinQiangHuaLv >= 1) cell.note = formatted("+{0}", item.wuPinQiangHuaLv);
    return cell;
}

} // namespace

std::vector<Row> itemCells(std::span<const Data::WuPinData> items, std::size_t cellCount) {
    std::vector<Row> cells(cellCount);
    for (std::size_t i = 0; i < cellCount; ++i) {
        if (i < items.size()) cells[i] = cellOf(items[i]);
        cells[i].argument = static_cast<int>(i);
    }
    return cells;
}

std::vector<Row> materialCounters() {
    std::vector<Row> counters;
    for (const Material& material : backpackMaterials) {
        Row counter;
        counter.title = nameOf(material.stock);
        counter.detail = shortAmount(held(material.stock));
        counter.sprite = spriteOf(material.stock);
        counter.style = infoOf(material.quality).name;
        counter.argument = static_cast<int>(counters.size());
        counters.push_back(std::move(counter));
    }
    return counters;
}

} // namespace morvane
