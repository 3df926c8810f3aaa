#include "alchemy/lian_dan.h"

#include "inventory/bei_bao.h"
#include "platform/text.h"
#include "rules/items/containers.h"
#include "rules/items/wu_pin_ku.h"
#include "rules/tables.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

namespace morvane {
namespace {

Row recipeRow(const PillRecipe& recipe) {
    const Pill& pill = pillOf(recipe.kind);
    return {.title = std::string(pill.word),
            .detail = recipe.effect(),
            .sprite = pill.sprite(recipe.tier),
            .argument = recipe.code()};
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
    ui.widget("brewLock", brewLock_);
    ui.widget("brewRefused", brewRefused_);
    ui.handler("calCaiLiaoNumb", [this] { calCaiLiaoNumb(); });
    ui.handler("choice", [this](int code) { choice(code); });
    ui.handler("lianDan", [this] { lianDan(); });
    ui.handler("lianDan10", [this] { lianDan10(); });
}

void LianDan::start() {
    for (int tier = 1; tier <= pillTierCount; ++tier)
        nth(recipes_, tier).set(rowsOf(pillRecipesOf(tier), recipeRow));
}

void LianDan::calCaiLiaoNumb() {
    stocks_.take(brewCost(1, 1));
    for (int tier = 1; tier <= pillTierCount; ++tier) nth(gates_, tier).set(brewRefusal(tier));
}

void LianDan::choice(int code) {
    xiangXiGo.show();
    const auto recipe = findPillRecipe(code);
    if (!recipe) return;
    xuanZhongTuZhi = code;
    costs_.set(stocks_.rows(brewCost(recipe->tier, 1)));
    tuBiaoImage.set(pillOf(recipe->kind).sprite(recipe->tier));
    shuoMinText.set(recipe->description());
    gate_.set(brewRefusal(recipe->tier));
    const std::string lock = brewLock(recipe->tier);
    brewLock_.show(!lock.empty(), lock);
    brewRefused_[0].show(refusal(*recipe, 1));
    brewRefused_[1].show(refusal(*recipe, 10));
}

std::string LianDan::refusal(const PillRecipe& recipe, Long count) const {
    if (backpackIsFull()) return "背包已达上限";
    if (std::string gate = brewRefusal(recipe.tier); !gate.empty()) return gate;
    if (!canPay(brewCost(recipe.tier, count))) return "材料不足合成失败";
    return {};
}

// A press without a recipe brews nothing and says nothing, but redraws and saves like any other.
void LianDan::brew(Long count) {
    const auto recipe = findPillRecipe(xuanZhongTuZhi);
    if (!recipe && backpackIsFull()) return Float("背包已达上限");
    if (recipe) {
        if (const std::string why = refusal(*recipe, count); !why.empty()) return Float(why);
        make(*recipe, count);
    }
    calCaiLiaoNumb();
    if (recipe) choice(recipe->code());
    BeiBao::single->openBeiBao();
    saveGame();
}

// The furnace goes by the figures on screen, so that what the player read is what is judged. Stocks spent
// elsewhere since they were taken still stop the brew, so that none falls below nothing.
bool LianDan::canPay(std::span<const Amount> cost) const {
    return stocks_.shows(cost) && affordable(cost);
}

// Every brew is a stack of its own, until the player tidies the backpack.
void LianDan::make(const PillRecipe& recipe, Long count) {
    pay(brewCost(recipe.tier, count));
    const auto& pills =
        player().beiBaoLan.emplace_back(WuPinKu::single->make(recipe.kind, recipe.tier, count));
    Float(formatted("炼制{0}成功", pills.wuPinName));
}

} // namespace morvane
