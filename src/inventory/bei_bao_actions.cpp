// What the backpack's buttons do.
#include "combat/field/world.h"
#include "inventory/bei_bao.h"
#include "inventory/consuming.h"
#include "inventory/smithing/qiang_hua.h"
#include "inventory/smithing/smithing_costs.h"
#include "inventory/tidying.h"
#include "platform/text.h"
#include "rules/items/containers.h"
#include "rules/items/wu_pin_ku.h"
#include "rules/tables.h"
#include "state/player_manager.h"

#include <limits>

namespace morvane {
namespace {

// One bulk choice: a quality, and the enhancement level from which pieces of that quality are
// kept. The buttons and the dismantling share takes(), so an enabled button has something to act
// on.
struct BulkDismantling {
    Quality quality;
    Long sparedFromLevel;
    std::string_view done;

    // The level bound is exclusive: with sparedFromLevel 5, a +4 piece is taken and a +5 piece
    // stays. Items that are not equipment are never taken.
    bool takes(const Data::WuPinData& item) const {
        const Equipment* piece = findEquipment(item);
        return piece && piece->quality == quality && item.wuPinQiangHuaLv < sparedFromLevel;
    }
};

// Stands for no level limit, since any level below the largest Long passes the comparison in
// takes().
constexpr Long noLevel = std::numeric_limits<Long>::max();
// The order is the interface: choices 1 to 3 of yiJianFenJie and the entries of bulkButtons_ both
// follow it.
constexpr std::array<BulkDismantling, 3> bulkDismantlings{{
    {Quality::common, noLevel, "一键分解蓝装完成"},
    {Quality::advanced, noLevel, "一键分解紫装完成"},
    {Quality::rare, 5, "一键分解强化+5以下粉装完成"},
}};

} // namespace

void BeiBao::exposeActions(Exposer& ui) {
    ui.handler("zhuangBei", [this] { zhuangBei(); });
    ui.handler("tuoXia", [this] { tuoXia(); });
    ui.handler("fuYong", [this] { fuYong(); });
    ui.handler("xueXi", [this] { xueXi(); });
    ui.handler("qiangHua", [this] { qiangHua(); });
    ui.handler("chongZhu", [this] { chongZhu(); });
    ui.handler("fenJie", [this] { fenJie(); });
    ui.handler("zhuangBeiLanQieHuan", [this](int loadout) { zhuangBeiLanQieHuan(loadout); });
    ui.handler("yiJianFenJie", [this](int choice) { yiJianFenJie(choice); });
    ui.handler("softBeiBao", [this] { softBeiBao(); });
}

void BeiBao::showBulkButtons() {
    const auto& backpack = player().beiBaoLan;
    for (std::size_t choice = 0; choice < bulkDismantlings.size(); ++choice) {
        const BulkDismantling& bulk = bulkDismantlings.at(choice);
        bulkButtons_.at(choice).setInteractable(
            std::ranges::any_of(backpack, [&](const Data::WuPinData& item) { return bulk.takes(item); }));
    }
    // Tidying is offered only when it would change something, so the button goes dark once the
    // backpack is in order.
    tidyButton_.setInteractable(tidied(backpack) != backpack);
}

void BeiBao::zhuangBei() {
    if (!selection().offers(ItemAction::equip)) return;
    // Checked before take(), because a piece taken out with no room on the bar would be lost.
    if (player().zhuangBeiLan.size() >= equipmentBarCapacity) return Float(equipRefusal);
    // take() returns the item by value and has already removed it from the backpack when the bar
    // receives it. The reference is used for the message before anything else touches the bar.
    const auto& worn = player().zhuangBeiLan.emplace_back(selection().take());
    Float(formatted("<color=green>已装备</color>{0}", worn.wuPinName));
    closeAndRedraw();
}

void BeiBao::tuoXia() {
    if (!selection().offers(ItemAction::unequip)) return;
    // As in zhuangBei, room is checked before the piece leaves its list.
    if (backpackIsFull()) return Float(takeOffRefusal);
    const auto& stowed = player().beiBaoLan.emplace_back(selection().take());
    Float(formatted("<color=red>已脱下</color>{0}", stowed.wuPinName));
    saveAndRedraw();
}

// A refused tap closes the view and saves all the same.
void BeiBao::fuYong() {
    Data::WuPinData* stack = selection().item();
    if (!stack || dangQianXuanZhongLan != ItemList::backpack) return;
    if (findPill(*stack)) {
        Float(eatPills(*stack) ? "<color=green>已服用</color>" : "<color=red>已达上限</color>");
        // eatPills lowers only the count, so the pointer still holds here. A stack that the limit
        // let the character eat only in part stays in its cell.
        if (stack->wuPinShuLiang <= 0) selection().take();
    }
    saveAndRedraw();
}

void BeiBao::xueXi() {
    if (!selection().offers(ItemAction::use)) return;
    Data::WuPinData& stack = *selection().item();
    const ConsumableInfo* kind = findConsumable(stack);
    // A stack can stand at zero until openBeiBao drops it, so the count is tested before an effect
    // is given.
    if (!kind || stack.wuPinShuLiang <= 0) return;
    // Yesterday's uses must be forgotten first, or the item would buy back what midnight gives for free.
    if (kind->type == item_type::potion) World::single->refreshSaoDang();
    if (kind->type == item_type::pass) refreshTeShuFuBenCnt();
    const UseOutcome outcome = useOne(*kind);
    Float(outcome.message);
    // A refused use costs nothing: the stack keeps its count and the detail view stays open.
    if (!outcome.used) return;
    --stack.wuPinShuLiang;
    saveAndRedraw();
}

void BeiBao::qiangHua() {
    if (!selection().offers(ItemAction::enhance)) return;
    detail.hide();
    // QiangHua gets the slot, a list and an index, not the item.
    QiangHua::single->openQiangHua(selection());
}

// Works on either list, so a worn piece can be recast without taking it off.
void BeiBao::chongZhu() {
    if (!selection().offers(ItemAction::recast)) return;
    Data::WuPinData& item = *selection().item();
    const Equipment& piece = *findEquipment(item);
    // Payment comes before the new roll, so a refusal leaves the old piece untouched.
    if (!tryPay(std::array{recastCost(piece.quality)})) return Float(recastRefusal);
    // Kind, quality and enhancement level carry over. The new piece overwrites the old one in its
    // place, so the selection still names it and the view can stay open.
    item = WuPinKu::single->make(piece.kind, piece.quality, static_cast<int>(item.wuPinQiangHuaLv));
    Float("重铸成功");
    detail.show(selection());
    openBeiBao();
}

// A stack goes whole. The screen asks first where much is lost: a valued piece, a large stack.
void BeiBao::fenJie() {
    if (!selection().offers(ItemAction::dismantle)) return;
    // The item is moved out whole, because the refund and the message need its data after the slot
    // is gone.
    const Data::WuPinData item = selection().take();
    refund(item);
    Float(formatted("<color=red>已分解</color>{0}x{1}", item.wuPinName, item.wuPinShuLiang));
    saveAndRedraw();
}

void BeiBao::yiJianFenJie(int choice) {
    const BulkDismantling* bulk = entryNumbered(bulkDismantlings, choice);
    if (!bulk) return;
    // Refunds come first, while the items still exist; the erasure then applies the same test, so
    // exactly the refunded items go.
    for (const auto& item : player().beiBaoLan)
        if (bulk->takes(item)) refund(item);
    std::erase_if(player().beiBaoLan, [&](const Data::WuPinData& item) { return bulk->takes(item); });
    Float(bulk->done);
    closeAndRedraw();
}

void BeiBao::zhuangBeiLanQieHuan(int loadout) {
    if (loadout != 1 && loadout != 2) return;
    // The lists trade contents: the pieces on the bar become the stored loadout, and switching to
    // the same number again restores both.
    player().zhuangBeiLan.swap(loadout == 1 ? player().zhuangBeiLan2 : player().zhuangBeiLan3);
    Float("切换装备栏成功");
    closeAndRedraw();
}

void BeiBao::softBeiBao() {
    // Sorting can move items to other cells, so the detail view is closed as after any other move.
    player().beiBaoLan = tidied(player().beiBaoLan);
    closeAndRedraw();
}

} // namespace morvane
