/*
 * Fills the detail view for one selected item or material. After expose() has registered the
 * widgets, each show() call overwrites the texts, refusals and questions of the previous
 * selection, writing an empty value where something does not apply. For an item, the helper
 * functions derive the lines from its record, while the slot decides through offers() which
 * buttons appear. A refusal is shown beside its button and does not hide it.
 */
#include "inventory/item_view.h"

#include "inventory/attribute_lines.h"
#include "inventory/consuming.h"
#include "inventory/smithing/smithing_costs.h"
#include "platform/text.h"
#include "rules/items/containers.h"
#include "rules/items/enhancement.h"
#include "rules/items/equipment.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

// Holds a pointer to member instead of a node, so that one constexpr table can serve every
// ItemView; the methods below apply it with this->*.
struct ActionButton {
    std::string_view name;
    Node ItemView::*node;
    ItemAction action;
};

// expose() and both show() overloads walk this table, so a new button needs a row here to be
// registered, shown and hidden with the others.
constexpr std::array<ActionButton, 7> actionButtons{{
    {"zhuangBeiGO", &ItemView::zhuangBeiGO, ItemAction::equip},
    {"tuoXiaGO", &ItemView::tuoXiaGO, ItemAction::unequip},
    {"fuYongGO", &ItemView::fuYongGO, ItemAction::eat},
    {"xueXiGO", &ItemView::xueXiGO, ItemAction::use},
    {"qiangHuaGO", &ItemView::qiangHuaGO, ItemAction::enhance},
    {"jingLianGO", &ItemView::jingLianGO, ItemAction::recast},
    {"fenJieGO", &ItemView::fenJieGO, ItemAction::dismantle},
}};

// Empty for an item that findEquipment() does not know, which leaves the fame label blank.
std::string fameLine(const Data::WuPinData& item) {
    const Equipment* piece = findEquipment(item);
    return piece ? formatted("名望+{0}", equipmentFame(piece->quality, item.wuPinQiangHuaLv)) : "";
}

std::string recastPriceLine(const Data::WuPinData& item) {
    const Equipment* piece = findEquipment(item);
    return piece ? formatted("每次消耗{0}", recastCost(piece->quality).count) : "";
}

/// A stack at least this large is asked about before it goes whole.
constexpr Long largeStack = 100;
/// A piece enhanced this far, or a rare one, is asked about before it goes.
constexpr Long valuedLevel = 10;

std::string dismantleQuestion(const Data::WuPinData& item) {
    if (const Equipment* piece = findEquipment(item)) {
        // Either condition is enough to ask: a common piece at +9 goes without a question, while
        // one at +10 or a rare one at +0 gets it.
        if (piece->quality != Quality::rare && item.wuPinQiangHuaLv < valuedLevel) return "";
        return formatted("确定分解{0}+{1}？分解后无法找回。", item.wuPinName, item.wuPinQiangHuaLv);
    }
    // A stack of 99 goes unasked and one of 100 is asked about.
    if (item.wuPinShuLiang < largeStack) return "";
    return formatted("确定分解整叠{0}x{1}？整叠都会销毁，无法找回。", item.wuPinName, item.wuPinShuLiang);
}

// A worn piece is the one that the player chose to fight with.
std::string recastQuestion(const ItemSlot& slot) {
    if (slot.list != ItemList::bar) return "";
    return formatted("确定重铸身上的{0}？它的特性将重新随机，无法撤销。", slot.item()->wuPinName);
}

std::string holdingLine(const Data::WuPinData& item) {
    if (item.wuPinType == item_type::equipment) return "";
    const std::string count = formatted("数量 {0}", item.wuPinShuLiang);
    // Null for an item without a count of pills eaten, which then shows its stack size alone.
    const MaskedLong* eaten = pillsEaten(item);
    return eaten ? formatted("{0} · 已服用 {1}/{2}", count, *eaten, pillLimit()) : count;
}

} // namespace

void ItemView::expose(Exposer& ui) {
    basics.expose(ui);
    ui.widget("holding", holding_);
    ui.widget("recastPrice", recastPrice_);
    ui.widget("useRefused", useRefused_);
    ui.widget("recastRefused", recastRefused_);
    ui.widget("takeOffRefused", takeOffRefused_);
    ui.widget("equipRefused", equipRefused_);
    ui.widget("dismantleQuestion", dismantleQuestion_);
    ui.widget("recastQuestion", recastQuestion_);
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
    const ConsumableInfo* consumable = findConsumable(item);
    // Worked out only when the slot offers use, so a consumable that cannot be used from here
    // shows no reason.
    useRefused_.show(consumable && slot.offers(ItemAction::use) ? useRefusal(*consumable) : "");
    const Equipment* piece = findEquipment(item);
    // The test of piece comes first because the price depends on its quality: five hammers for a
    // rare piece, one for another.
    recastRefused_.show(piece && slot.offers(ItemAction::recast) && !recastCost(piece->quality).affordable()
                            ? recastRefusal
                            : "");
    takeOffRefused_.show(slot.offers(ItemAction::unequip) && backpackIsFull() ? takeOffRefusal : "");
    // Compared with >= so that a bar holding more than its capacity also counts as full.
    const bool barFull = player().zhuangBeiLan.size() >= equipmentBarCapacity;
    equipRefused_.show(slot.offers(ItemAction::equip) && barFull ? equipRefusal : "");
    dismantleQuestion_.set(dismantleQuestion(item));
    recastQuestion_.set(recastQuestion(slot));
    for (const ActionButton& button : actionButtons)
        (this->*button.node).setVisible(slot.offers(button.action));
}

// A material has no slot and so no actions: the refusals and questions are emptied and the whole
// row of buttons is hidden.
void ItemView::show(const Material& material) {
    basics.show(material);
    wuPinMingWangText.set("");
    holding_.set(formatted("数量 {0}", held(material.stock)));
    wuPinCiTiaoText.set({});
    useRefused_.show("");
    recastRefused_.show("");
    takeOffRefused_.show("");
    equipRefused_.show("");
    dismantleQuestion_.set("");
    recastQuestion_.set("");
    for (const ActionButton& button : actionButtons) (this->*button.node).hide();
}

} // namespace morvane
