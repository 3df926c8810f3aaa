// The backpack (bei bao) and the equipment bar: the two grids, the selection, and every action on an item.
// Unequipping, eating, using and dismantling one item save; the other actions wait for the next save.
#pragma once

#include "inventory/item_view.h"
#include "platform/component.h"

#include <functional>

namespace morvane {

class BeiBao final : public Component, public Single<BeiBao> {
public:
    explicit BeiBao(Scene& scene) : Component(scene, "BeiBao", 0.8f) {}

    void expose(Exposer& ui) override;
    /// Fills the grids, so that the page can be built before it is first opened.
    void start() override { drawGrids(); }

    /// Redraws the panel without showing it. It also stores the pill allowance, drops empty stacks and
    /// awards the weapon expert's title.
    void openBeiBao();

    // A tap on a cell selects its item and shows it; a tap on a material (cai liao) only shows it.
    void detailedAttributeForBeiBaoLan(int index) { select({ItemList::backpack, index}); }
    void detailedAttributeForZhuangBeiLan(int index) { select({ItemList::bar, index}); }
    void seeCaiLiao(int index);

    // The actions on the selection. Each does nothing unless the selected slot offers it.
    void zhuangBei(); ///< Equip.
    void tuoXia();    ///< Unequip.
    void fuYong();    ///< Eat pills.
    void xueXi();     ///< Learn a book, or use a pass or a potion.
    void qiangHua();  ///< Open the enhancement panel.
    void chongZhu();  ///< Recast: roll the attributes anew.
    void fenJie();    ///< Dismantle.

    /// Swaps the bar with stored loadout 1 or 2.
    void zhuangBeiLanQieHuan(int loadout);
    /// Dismantles all blue (1), all purple (2) or the barely enhanced pink (3) equipment.
    void yiJianFenJie(int choice);
    /// Tidies the backpack.
    void softBeiBao();

    ItemView detail;
    /// The special dungeons' daily reset.
    std::function<void()> refreshTeShuFuBenCnt = [] {};

private:
    void exposeActions(Exposer& ui);
    void select(ItemSlot slot);
    ItemSlot selection() const;
    /// The material counters and the hammer count.
    void refreshiCaiLiao();
    void drawGrids();
    /// Switches off the buttons that would find nothing in the backpack to act on.
    void showBulkButtons();
    /// Ends an action that has moved items, after which the selection would name another one.
    void closeAndRedraw();
    void saveAndRedraw();

    ItemList dangQianXuanZhongLan = ItemList::backpack; ///< The list of the selection.
    int dangQianGeZiForBeiBaoLan = 0;                   ///< The cell last selected in the backpack.
    int dangQianGeZiForZhuangBeiLan = 0;                ///< And on the bar.
    List backpackCells_, barCells_;
    List caiLiaoText;          ///< The material counters.
    Label jingLianCaiLiaoText; ///< The recast hammers.
    Label backpackCount_, barCount_;
    Node emptyHint_;
    std::array<Button, 3> bulkButtons_; ///< Of the three bulk dismantlings.
    Button tidyButton_;
    std::array<Label, 2> loadoutCounts_;
};

} // namespace morvane
