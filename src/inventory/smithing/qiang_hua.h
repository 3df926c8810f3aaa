// Enhancement (qiang hua): raises a purple or pink piece one level at a time, from +0 to +20. From +10 an
// attempt can fail, which spends the materials and keeps the level.
#pragma once

#include "inventory/item_slot.h"
#include "platform/component.h"
#include "rules/cost_rows.h"

namespace morvane {

class QiangHua final : public Component, public Single<QiangHua> {
public:
    explicit QiangHua(Scene& scene) : Component(scene, "QiangHua", 0.8f) {}

    void expose(Exposer& ui) override;

    /// Shows the panel for the piece in a slot, or hides it when the slot holds nothing to enhance.
    void openQiangHua(ItemSlot slot);
    /// One attempt. It does not redraw the backpack.
    void qiangHua();

    Node qiangHuaJieMianGo; ///< The panel.

private:
    /// Null when the slot no longer holds a piece that can be enhanced.
    Data::WuPinData* piece() const;
    void draw(const Data::WuPinData& item);
    bool succeeds(Long level) const;

    ItemList dangQianXuanZhongLan = ItemList::backpack; ///< The piece's list.
    int dangQianGeZi = 0;                               ///< Its cell.
    StockSnapshot stocks_;
    Image tuBiaoImage;          ///< The piece's icon.
    Label qiangHuaText;         ///< The level step.
    Label dangQianJiaChengText; ///< The bonus of this level.
    Label xiaJiJiaChengText;    ///< The bonus of the next.
    Label pieceName_, frame_, odds_;
    List costs_;
    Node maxed_; ///< Shown for a piece at the highest level, which an attempt leaves as it is.
};

} // namespace morvane
