// The backpack's detail view: one item or material, with the buttons that suit it.
#pragma once

#include "inventory/item_detail.h"
#include "inventory/item_slot.h"

namespace morvane {

/// What taking a piece off says when the backpack has no room for it.
inline constexpr std::string_view takeOffRefusal = "<color=red>背包栏已达上限</color>";
/// And what putting one on says when the bar is full.
inline constexpr std::string_view equipRefusal = "<color=red>装备栏已达上限</color>";

class ItemView {
public:
    void expose(Exposer& ui);

    /// The slot must hold an item.
    void show(const ItemSlot& slot);
    void show(const Material& material);
    void hide() { basics.hide(); }

    ItemDetail basics;
    Label wuPinMingWangText; ///< Fame.
    List wuPinCiTiaoText;    ///< Attribute and trait lines.
    /// The buttons: equip, unequip, eat, learn or use, enhance, recast and dismantle.
    Node zhuangBeiGO, tuoXiaGO, fuYongGO, xueXiGO, qiangHuaGO, jingLianGO, fenJieGO;

private:
    Label recastPrice_;
    Label holding_;         ///< A stack's size, and how many such pills have been eaten.
    Refusal useRefused_;    ///< Why the item would give nothing now.
    Refusal recastRefused_; ///< Why it cannot be recast now.
    Refusal takeOffRefused_, equipRefused_;
    /// What to ask before the item is dismantled or recast; empty where nothing is asked.
    Label dismantleQuestion_, recastQuestion_;
};

} // namespace morvane
