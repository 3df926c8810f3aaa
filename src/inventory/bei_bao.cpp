/*
 * Draws the backpack and the bar from the player's record and remembers which cell is selected. A
 * tap reaches select, which stores list and index before the detail view shows the slot, and
 * selection() rebuilds the slot from them whenever an action asks. Both closing helpers run
 * openBeiBao, which brings derived values up to date before it draws the grids.
 */
#include "inventory/bei_bao.h"

#include "inventory/consuming.h"
#include "inventory/item_cells.h"
#include "platform/text.h"
#include "rules/items/containers.h"
#include "rules/tables.h"
#include "rules/titles.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

#include <algorithm>

namespace morvane {
namespace {

struct WeaponFeat {
    Long pieces, level;
};

/// By the title's tier.
constexpr std::array<WeaponFeat, titleTierCount> weaponFeats{{{5, 10}, {10, 10}, {10, 15}}};

// Tests every tier independently and counts only the bar, not the stored loadouts. Ten pieces at
// +12 meet the first two tiers but not the third, which wants ten at +15.
void awardWeaponExpert() {
    for (const WeaponFeat& feat : weaponFeats) {
        const auto reaches = [&](const Data::WuPinData& item) { return item.wuPinQiangHuaLv >= feat.level; };
        if (std::ranges::count_if(player().zhuangBeiLan, reaches) >= feat.pieces)
            earnTitleTier(Title::weaponExpert, numberOf(weaponFeats, feat));
    }
}

} // namespace

void BeiBao::expose(Exposer& ui) {
    ui.widget("backpackCells", backpackCells_);
    ui.widget("backpackCount", backpackCount_);
    ui.widget("emptyHint", emptyHint_);
    ui.widget("bulkButtons", bulkButtons_);
    ui.widget("tidyButton", tidyButton_);
    ui.widget("barCells", barCells_);
    ui.widget("barCount", barCount_);
    ui.widget("loadoutCounts", loadoutCounts_);
    ui.widget("caiLiaoText", caiLiaoText);
    ui.widget("jingLianCaiLiaoText", jingLianCaiLiaoText);
    ui.handler("openBeiBao", [this] { openBeiBao(); });
    ui.handler("detailedAttributeForBeiBaoLan", [this](int index) { detailedAttributeForBeiBaoLan(index); });
    ui.handler("detailedAttributeForZhuangBeiLan",
               [this](int index) { detailedAttributeForZhuangBeiLan(index); });
    ui.handler("seeCaiLiao", [this](int index) { seeCaiLiao(index); });
    detail.expose(ui);
    exposeActions(ui);
}

void BeiBao::openBeiBao() {
    player().chiDanExtCnt = earnedPillAllowance();
    refreshiCaiLiao();
    // Must precede drawGrids: a cell's index is the item's index in the list, so dropping stacks
    // after drawing would leave the cells pointing at the wrong items.
    clear0WuPin(player().beiBaoLan);
    drawGrids();
    awardWeaponExpert();
}

void BeiBao::refreshiCaiLiao() {
    caiLiaoText.set(materialCounters());
    jingLianCaiLiaoText.set(formatted("装备重铸锤:{0}", held(Stock::recastHammers)));
}

void BeiBao::drawGrids() {
    backpackCells_.set(itemCells(player().beiBaoLan, backpackCapacity));
    barCells_.set(itemCells(player().zhuangBeiLan, equipmentBarCapacity));
    backpackCount_.set(formatted("{0}/{1}", player().beiBaoLan.size(), backpackCapacity));
    emptyHint_.setVisible(player().beiBaoLan.empty());
    barCount_.set(formatted("{0}/{1}", player().zhuangBeiLan.size(), equipmentBarCapacity));
    // The first label belongs to zhuangBeiLan2, which is loadout 1 in zhuangBeiLanQieHuan; the
    // second belongs to zhuangBeiLan3, loadout 2.
    loadoutCounts_[0].set(formatted("{0}件", player().zhuangBeiLan2.size()));
    loadoutCounts_[1].set(formatted("{0}件", player().zhuangBeiLan3.size()));
    showBulkButtons();
}

// A tap on an empty cell clears the fame line and leaves the rest of the view as it is.
void BeiBao::select(ItemSlot slot) {
    if (!slot.item()) return detail.wuPinMingWangText.set("");
    // The list is stored along with the index because each list keeps its own last cell;
    // selection() uses the list to choose between the two.
    dangQianXuanZhongLan = slot.list;
    (slot.list == ItemList::bar ? dangQianGeZiForZhuangBeiLan : dangQianGeZiForBeiBaoLan) = slot.index;
    detail.show(slot);
}

ItemSlot BeiBao::selection() const {
    const bool worn = dangQianXuanZhongLan == ItemList::bar;
    return {dangQianXuanZhongLan, worn ? dangQianGeZiForZhuangBeiLan : dangQianGeZiForBeiBaoLan};
}

void BeiBao::seeCaiLiao(int index) {
    if (const Material* material = entryAt(backpackMaterials, index)) detail.show(*material);
}

// The view is hidden because it may show an item that has moved or gone.
void BeiBao::closeAndRedraw() {
    detail.hide();
    openBeiBao();
}

void BeiBao::saveAndRedraw() {
    saveGame();
    closeAndRedraw();
}

} // namespace morvane
