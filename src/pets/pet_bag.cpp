/*
 * Draws the egg grid and the pet item counters from the live record, and remembers which grid
 * entry is selected. A cell's index is the entry's position in the bag, and taps hand it back. The
 * selection is kept as that index and looked up at each use, so it follows the position and not
 * the egg. Eggs and pet items share one detail view, whose buttons depend on what it shows.
 */
#include "pets/pet_bag.h"

#include "platform/text.h"
#include "rules/items/containers.h"
#include "rules/items/items.h"
#include "rules/stocks.h"
#include "rules/tables.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

// The position is the argument of seeCaiLiao() and the index into itemImages_ and caiLiaoText, so
// a sixth item needs longer arrays there. The experience in the two feed texts repeats petFeeds
// and must be changed along with it.
constexpr std::array<Material, 5> petItems{{
    {Stock::normalFeed, Quality::common, "使用后宠物经验+200"},
    {Stock::advancedFeed, Quality::rare, "使用后宠物经验+1000"},
    {Stock::magicBooks, Quality::rare, "使用后可以刷新宠物魔法"},
    {Stock::qualityBooks, Quality::rare, "使用后可以刷新宠物品质"},
    {Stock::growthBooks, Quality::rare, "使用后可以刷新宠物成长值"},
}};

std::vector<Data::WuPinData>& bag() {
    return player().chongWu.beiBaoLan;
}

Row cellAt(int index) {
    const Data::WuPinData* entry = entryAt(bag(), index);
    if (!entry) return {.argument = index, .enabled = false};
    // A count appears from two upwards; a single item shows none.
    return {.title = entry->wuPinName.get(),
            .note = entry->wuPinShuLiang >= 2 ? formatted("{0}", entry->wuPinShuLiang) : "",
            .sprite = entry->wuPinType == item_type::egg ? spriteOf(*entry) : "",
            .style = entry->wuPinPinZhi.get(),
            .argument = index};
}

} // namespace

void PetBag::expose(Exposer& ui) {
    ui.widget("cells", cells_);
    ui.widget("itemImages", itemImages_);
    ui.widget("caiLiaoText", caiLiaoText);
    ui.widget("holding", holding_);
    detail.expose(ui);
    ui.widget("shiYongGO", shiYongGO);
    ui.widget("fenJieGO", fenJieGO);
    ui.handler("detailedAttributeForBeiBaoLan", [this](int index) { detailedAttributeForBeiBaoLan(index); });
    ui.handler("seeCaiLiao", [this](int x) { seeCaiLiao(x); });
}

void PetBag::redraw() {
    refreshiCaiLiao();
    // Has to precede the drawing, since removing an entry shifts the indexes that the cells carry.
    clear0WuPin(bag());
    redrawCells();
}

void PetBag::detailedAttributeForBeiBaoLan(int index) {
    const Data::WuPinData* entry = entryAt(bag(), index);
    if (!entry) return;
    // Set before the type is looked at, so selected() can also return an entry that is no egg;
    // ChongWu::shiYong() checks for that itself.
    dangQianGeZiForBeiBaoLan = index;
    if (entry->wuPinType != item_type::egg) return detail.detailedeDisplayGO.show();
    detail.show(*entry);
    holding_.set(formatted("数量 {0}", entry->wuPinShuLiang));
    shiYongGO.show();
    fenJieGO.hide();
}

void PetBag::seeCaiLiao(int x) {
    detail.detailedeDisplayGO.show();
    // Both buttons act on the selected grid entry, which stays selected behind the pet item now on
    // view, so neither may be offered here.
    shiYongGO.hide();
    fenJieGO.hide();
    if (const Material* item = entryAt(petItems, x)) {
        detail.show(*item);
        holding_.set(formatted("数量 {0}", held(item->stock)));
    }
}

const Data::WuPinData* PetBag::selected() const {
    return entryAt(bag(), dangQianGeZiForBeiBaoLan);
}

void PetBag::removeSelected() {
    // The index stays as it is, so the next entry moves into the selection: with 1 selected out of
    // 0, 1 and 2, the former 2 is selected afterwards. Erasing past the end is undefined, hence
    // the caller's check of selected().
    bag().erase(bag().begin() + dangQianGeZiForBeiBaoLan);
    detail.hide();
}

void PetBag::refreshiCaiLiao() {
    for (std::size_t i = 0; i < petItems.size(); ++i) {
        itemImages_[i].set(spriteOf(petItems[i].stock));
        caiLiaoText[i].set(shortAmount(held(petItems[i].stock)));
    }
}

// Gift codes add eggs without a limit, so the grid grows with the bag.
void PetBag::redrawCells() {
    // A bag below petBagCapacity is padded with disabled cells; a larger one gets a cell for each
    // entry.
    std::vector<Row> cells(std::max(petBagCapacity, bag().size()));
    for (int index = 0; index < std::ssize(cells); ++index) cells[index] = cellAt(index);
    cells_.set(std::move(cells));
}

} // namespace morvane
