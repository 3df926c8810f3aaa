/*
 * Runs the enhancement panel for one piece. openQiangHua() remembers the slot, not the item, and
 * piece() looks it up again for each attempt, so a piece that has gone hides the panel. draw()
 * writes the panel and takes the stock snapshot that qiangHua() checks before paying. Each attempt
 * ends in another draw(), which renews both.
 */
#include "inventory/smithing/qiang_hua.h"

#include "inventory/smithing/smithing_costs.h"
#include "platform/text.h"
#include "rules/items/enhancement.h"
#include "rules/items/equipment.h"
#include "state/player_save_progress.h"

namespace morvane {
namespace {

constexpr Long firstRiskyLevel = 10;

/// The odds start afresh at +15: +14 succeeds one time in ten, and +15 almost always.
constexpr Long successPercent(Long level) {
    // Gives 50 at +10, 30 at +12 and 10 at +14, then 100 at +15 and 20 at +19. Below +10 the
    // formula exceeds 50 and means nothing, so callers settle those levels first.
    return level < lastGentleEnhancement ? 10 * (15 - level) : 400 - 20 * level;
}

std::string oddsText(Long level) {
    // Has to come first, since the formula would give 0 percent at +20.
    if (level >= maxEnhancement) return "已达最高等级";
    return level < firstRiskyLevel ? "必定成功" : formatted("成功率 {0}%", successPercent(level));
}

std::string bonusText(Long level) {
    std::string text = formatted("提升装备基础属性的\n{0}%", steepEnhancementPercent(level));
    // Each level past the gentle range adds 2 percent, so two levels past it show 4.
    if (level > lastGentleEnhancement)
        text += formatted("\n额外提供基础面板{0}%的属性", 2 * (level - lastGentleEnhancement));
    return text;
}

} // namespace

void QiangHua::expose(Exposer& ui) {
    ui.view("qiangHuaJieMianGo", qiangHuaJieMianGo);
    ui.widget("tuBiaoImage", tuBiaoImage);
    ui.widget("frame", frame_);
    ui.widget("pieceName", pieceName_);
    ui.widget("odds", odds_);
    ui.widget("qiangHuaText", qiangHuaText);
    ui.widget("dangQianJiaChengText", dangQianJiaChengText);
    ui.widget("xiaJiJiaChengText", xiaJiJiaChengText);
    ui.widget("costs", costs_);
    ui.widget("maxed", maxed_);
    ui.handler("qiangHua", [this] { qiangHua(); });
}

Data::WuPinData* QiangHua::piece() const {
    const ItemSlot slot{dangQianXuanZhongLan, dangQianGeZi};
    if (!slot.offers(ItemAction::enhance)) return nullptr;
    const Long level = slot.item()->wuPinQiangHuaLv;
    // The level indexes the cost table, which covers 0 to 20. The highest level passes so that the
    // panel can still show a finished piece.
    return level >= 0 && level <= maxEnhancement ? slot.item() : nullptr;
}

void QiangHua::openQiangHua(ItemSlot slot) {
    // Both fields must be set before piece() is called, because it reads the slot from them.
    dangQianXuanZhongLan = slot.list;
    dangQianGeZi = slot.index;
    const Data::WuPinData* item = piece();
    qiangHuaJieMianGo.setVisible(item != nullptr);
    if (item) draw(*item);
}

// A piece at the highest level still shows a next step, at a price that nobody can pay.
void QiangHua::draw(const Data::WuPinData& item) {
    const Long level = item.wuPinQiangHuaLv;
    tuBiaoImage.set(spriteOf(item));
    frame_.set(item.wuPinPinZhi.get());
    pieceName_.set(tinted(item.wuPinName.get(), findEquipment(item)->quality));
    qiangHuaText.set(formatted("强化增幅：{0}→{1}", level, level + 1));
    odds_.set(oddsText(level));
    maxed_.setVisible(level >= maxEnhancement);
    dangQianJiaChengText.set(bonusText(level));
    xiaJiJiaChengText.set(bonusText(level + 1));
    const auto cost = enhancementCost(level);
    stocks_.take(cost);
    costs_.set(stocks_.rows(cost));
}

void QiangHua::qiangHua() {
    Data::WuPinData* item = piece();
    if (!item) return qiangHuaJieMianGo.hide();
    const Long level = item->wuPinQiangHuaLv;
    const auto cost = enhancementCost(level);
    if (!stocks_.covers(cost)) return Float("材料不足");
    // The cost at +20 is normally out of reach, so the check above ends the attempt. This test
    // covers a player who does hold that much, and keeps the level from passing the end of the
    // cost table.
    if (level < maxEnhancement) {
        // Paid before the roll, so a failure costs as much as a success.
        pay(cost);
        const bool raised = succeeds(level);
        if (raised) ++item->wuPinQiangHuaLv;
        Float(raised ? "强化成功" : "强化失败");
    }
    saveGame();
    draw(*item);
}

bool QiangHua::succeeds(Long level) const {
    // Below +10 no random number is drawn. From there the roll must be strictly under the
    // percentage.
    return level < firstRiskyLevel || random().percentRoll() < f32(successPercent(level));
}

} // namespace morvane
