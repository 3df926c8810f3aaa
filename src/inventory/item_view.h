// The backpack's detail view: one item or material, with the buttons that suit it.
#pragma once

#include "inventory/item_slot.h"
#include "inventory/materials.h"
#include "platform/bindings.h"

namespace morvane {

class ItemView {
public:
    void expose(Exposer& ui);

    /// The slot must hold an item.
    void show(const ItemSlot& slot);
    void show(const Material& material);
    void hide() { detailedeDisplayGO.hide(); }

    Node detailedeDisplayGO;   ///< The view as a whole.
    Image wuPinTuBiaoImage;    ///< Icon.
    Label wuPinMingchengText;  ///< Name.
    Label wuPinPinZhiText;     ///< Quality, or a pill's tier.
    Label wuPinMingWangText;   ///< Fame.
    Label wuPinMiaoShuTextPro; ///< Description.
    List wuPinCiTiaoText;      ///< Attribute and trait lines.
    /// The buttons: equip, unequip, eat, learn or use, enhance, recast and dismantle.
    Node zhuangBeiGO, tuoXiaGO, fuYongGO, xueXiGO, qiangHuaGO, jingLianGO, fenJieGO;

private:
    void showHeading(const Data::WuPinData& item);
    void showHeading(std::string_view name, Quality quality);

    Label frame_; ///< The quality that frames the icon.
    Label recastPrice_;
    Label holding_; ///< A stack's size, and how many such pills have been eaten.
};

} // namespace morvane
