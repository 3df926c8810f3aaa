/*
 * Fills the spell list and the detail view, and buys one level at a time. Handlers bound in expose
 * bring the player in: openShuFa builds the rows, a row hands its code to seeMore, which stores
 * it, and xueXi looks that stored code up again. Levels are read from the live record through
 * Spell, and prices and refusals are worked out from them at each call. What is on screen is a
 * copy, so it has to be set again after a change.
 */
#include "growth/studies/shu_fa.h"

#include "attributes/bonuses.h"
#include "attributes/world_player_init.h"
#include "growth/studies/spells.h"
#include "platform/text.h"
#include "rules/const.h"
#include "rules/cost_rows.h"
#include "rules/tables.h"
#include "state/lv_limit_controller.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

namespace morvane {
namespace {

std::string_view kindOf(const Spell& spell) {
    return spell.tier == Spell::passive ? "被动" : "主动";
}

Row listRow(const Spell& spell) {
    const Long level = spell.level();
    return {.title = formatted("{0} ({1}阶)", spell.name, spell.tier == Spell::passive ? 1 : 2),
            .detail = std::string(kindOf(spell)),
            .note = formatted("Lv{0}", level),
            .sprite = spriteOf(spell.element),
            .argument = spell.code(),
            .value = share(level, Spell::topLevel, 0),
            .marked = level > 0};
}

SpellFigures figuresAt(Long level) {
    const Data::PlayerData totals = WorldPlayerInit::single->playerAllAttribute();
    return {.level = level,
            .realm = player().playerData.jingJie,
            .attack = totals.Attack,
            .defence = totals.Def,
            .health = totals.maxHP,
            .equipmentAttack = Const::zhuangBeiAttack(),
            .equipmentDefence = Const::zhuangBeiDef()};
}

} // namespace

void ShuFa::expose(Exposer& ui) {
    ui.widget("spells", spells_);
    ui.widget("quanXiBt", quanXiBt);
    ui.view("xiangXiGo", xiangXiGo);
    ui.widget("shuFaImage", shuFaImage);
    ui.widget("shuFaMingChnengText", shuFaMingChnengText);
    ui.widget("shuFaLvText", shuFaLvText);
    ui.widget("shuFaMingWangText", shuFaMingWangText);
    ui.widget("shuFaMiaoShuText", shuFaMiaoShuText);
    ui.widget("shuFaDangQianJiaChengText", shuFaDangQianJiaChengText);
    ui.widget("price", price_);
    ui.widget("learnLock", learnLock_);
    ui.widget("learnRefusal", learnRefusal_);
    ui.handler("openShuFa", [this] { openShuFa(); });
    ui.handler("seeMore", [this](int code) { seeMore(code); });
    ui.handler("shiJianXiShaiXuan", [] {}); // The element filters are meant to change nothing.
    ui.handler("xueXi", [this] { xueXi(); });
}

void ShuFa::openShuFa() {
    quanXiBt.setInteractable(false);
    spells_.set(rowsOf(allSpells(), listRow));
}

void ShuFa::seeMore(int code) {
    dangQianXuanZhong = code;
    xiangXiGo.show();
    if (const Spell* spell = findSpell(code)) describe(*spell);
}

// With nothing selected the lookup gives null; the list is then just rebuilt and the detail view
// closed, as after a purchase. A refusal leaves the view open.
void ShuFa::xueXi() {
    if (const Spell* spell = findSpell(dangQianXuanZhong)) {
        if (const std::string_view refusal = spell->refusal(); !refusal.empty()) return Float(refusal);
        raise(*spell);
    }
    openShuFa();
    xiangXiGo.hide();
}

void ShuFa::describe(const Spell& spell) {
    const Long level = spell.level();
    shuFaMingChnengText.set(formatted("{0}({1})", spell.name, kindOf(spell)));
    shuFaMingWangText.set(formatted("名望+{0}", famePerSpellLevel * level));
    shuFaImage.set(spriteOf(spell.element));
    shuFaLvText.set(formatted("Lv{0}", level));
    shuFaMiaoShuText.set(spell.description);
    // The formulas are meant for level 1 and up. At level 0 those with a constant term would still
    // promise something: timeActive would print a rate of 2 * 0 + 8 = 8%.
    shuFaDangQianJiaChengText.set(level == 0 ? "0级无加成" : spell.bonusText(figuresAt(level)));
    price_.set(costRows(spell.price()));
    learnRefusal_.show(spell.refusal());
    const Long realmNeeded = spell.realmNeeded();
    // A mastered spell needs realm 0, which keeps the lock off. A spell at level 2 needs realm 31,
    // so a player at 30 sees the lock.
    learnLock_.show(player().playerData.jingJie < realmNeeded, levelCaption(realmNeeded));
}

void ShuFa::raise(const Spell& spell) {
    // Payment comes before the increment because price() depends on the present level. A passive
    // spell at level 0 costs 250000 star stones; raised first, it would be charged 500000, the
    // price of the following step.
    pay(spell.price());
    ++spell.level();
    saveGame();
    Float("升级成功Lv+1");
}

} // namespace morvane
