#include "inventory/item_view.h"

#include "inventory/attribute_lines.h"
#include "inventory/consuming.h"
#include "inventory/smithing/smithing_costs.h"
#include "platform/text.h"
#include "rules/items/enhancement.h"
#include "rules/items/equipment.h"

namespace morvane {
namespace {

struct ActionButton {
    std::string_view name;
    Node ItemView::*node;
    ItemAction action;
};

constexpr std::array<ActionButton, 7> actionButtons{{
    {"zhuangBeiGO", &ItemView::zhuangBeiGO, ItemAction::equip},
    {"tuoXiaGO", &ItemView::tuoXiaGO, ItemAction::unequip},
    {"fuYongGO", &ItemView::fuYongGO, ItemAction::eat},
    {"xueXiGO", &ItemView::xueXiGO, ItemAction::use},
    {"qiangHuaGO", &ItemView::qiangHuaGO, ItemAction::enhance},
    {"jingLianGO", &ItemView::jingLianGO, ItemAction::recast},
    {"fenJieGO", &ItemView::fenJieGO, ItemAction::dismantle},
}};

std::string fameLine(const Data::WuPinData& item) {
    const Equipment* piece = findEquipment(item);
    return piece ? formatted("名望+{0}", equipmentFame(piece->quality, item.wuPinQiangHuaLv)) : "";
}

std::string recastPriceLine(const Data::WuPinData& item) {
    const Equipment* piece = findEquipment(item);
    return piece ? formatted("每次消耗{0}", recastCost(piece->quality).count) : "";
}

std::string holdingLine(const Data::WuPinData& item) {
    if (item.wuPinType == item_type::equipment) return "";
    const std::string count = formatted("数量 {0}", item.wuPinShuLiang);
    const MaskedLong* eaten = pillsEaten(item);
    return eaten ? formatted("{0} · 已服用 {1}/{2}", count, *eaten, pillLimit()) : count;
}

} // namespace

void ItemView::expose(Exposer& ui) {
    basics.expose(ui);
    ui.widget("holding", holding_);
    ui.widget("recastPrice", recastPrice_);
    ui.widget("wuPinMingWangText", wuPinMingWangText);
    ui.widget("wuPinCiTiaoText", wuPinCiTiaoText);
    for (const ActionButton& button : actionButtons) ui.widget(button.name, this->*button.node);
}

void ItemView::show(const ItemSlot& slot) {
    const Data::WuPinData& item = *slot.item();
    basics.show(item);
    wuPinMingWangText.set(fameLine(item));
    wuPinCiTiaoText.set(attributeLines(item));
    holding_.set(holdingLine(item));
    recastPrice_.set(recastPriceLine(item));
    for (const ActionButton& button : actionButtons)
        (this->*button.node).setVisible(slot.offers(button.action));
}

void ItemView::show(const Material& material) {
    basics.show(material);
    wuPinMingWangText.set("");
    holding_.set(formatted("数量 {0}", held(material.stock)));
    wuPinCiTiaoText.set({});
    for (const ActionButton& button : actionButtons) (this->*button.node).hide();
}

} // namespace morvane
