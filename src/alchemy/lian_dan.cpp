#include "alchemy/lian_dan.h"

#include "inventory/bei_bao.h"
#include "platform/text.h"
#include "rules/wu_pin_ku.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

namespace morvane {
namespace {

std::vector<Row> recipeRows(int tier) {
    std::vector<Row> rows;
    for (const PillRecipe& recipe : pillRecipesOf(tier)) {
        Row& row = rows.emplace_back();
        row.title = pillOf(recipe.kind).word;
        row.detail = recipe.effect();
        row.sprite = pillOf(recipe.kind).sprite(tier);
        row.argument = recipe.code();
    }
    return rows;
}

} // namespace

void LianDan::expose(Exposer& ui) {
    ui.view("lianDanGo", lianDanGo);
    ui.view("xiangXiGo", xiangXiGo);
    ui.widget("recipes", recipes_);
    ui.widget("gates", gates_);
    ui.widget("tuBiaoImage", tuBiaoImage);
    ui.widget("shuoMinText", shuoMinText);
    ui.widget("gate", gate_);
    ui.widget("costs", costs_);
    ui.handler("calCaiLiaoNumb", [this] { calCaiLiaoNumb(); });
    ui.handler("choice", [this](int code) { choice(code); });
    ui.handler("lianDan", [this] { lianDan(); });
    ui.handler("lianDan10", [this] { lianDan10(); });
}

void LianDan::start() {
    for (int tier = 1; List & list : recipes_) list.set(recipeRows(tier++));
}

void LianDan::calCaiLiaoNumb() {
    stocks_.take(brewCost(1, 1));
    for (int tier = 1; Label & gate : gates_) gate.set(brewRefusal(tier++).value_or(""));
}

void LianDan::choice(int code) {
    xiangXiGo.show();
    const auto recipe = findPillRecipe(code);
    if (!recipe) return;
    xuanZhongTuZhi = code;
    costs_.set(stocks_.rows(brewCost(recipe->tier, 1)));
    tuBiaoImage.set(pillOf(recipe->kind).sprite(recipe->tier));
    shuoMinText.set(recipe->description());
    gate_.set(brewRefusal(recipe->tier).value_or(""));
}

// A press without a recipe brews nothing and says nothing, but redraws and saves like any other.
void LianDan::brew(Long count) {
    if (backpackIsFull()) return Float("背包已达上限");
    const auto recipe = findPillRecipe(xuanZhongTuZhi);
    if (recipe) {
        if (const auto refusal = brewRefusal(recipe->tier)) return Float(*refusal);
        if (!stocks_.covers(brewCost(recipe->tier, count))) return Float("材料不足合成失败");
        make(*recipe, count);
    }
    calCaiLiaoNumb();
    if (recipe) choice(recipe->code());
    BeiBao::single->openBeiBao();
    saveGame();
}

// Every brew is a stack of its own, until the player tidies the backpack.
void LianDan::make(const PillRecipe& recipe, Long count) {
    pay(brewCost(recipe.tier, count));
    const auto& pills =
        player().beiBaoLan.emplace_back(WuPinKu::single->make(recipe.kind, recipe.tier, count));
    Float(formatted("炼制{0}成功", pills.wuPinName));
}

} // namespace morvane
