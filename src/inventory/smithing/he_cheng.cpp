/*
 * Runs the synthesis page. start() fills one recipe list for each quality, choice() draws a recipe
 * with its costs, and heCheng() makes the selected one. The costs on view come from a snapshot
 * that calCaiLiaoNumb() takes of stocks and model pieces, so it has to run before choice() for the
 * figures to be current. heCheng() takes a new snapshot before it pays and another afterwards.
 */
#include "inventory/smithing/he_cheng.h"

#include "inventory/bei_bao.h"
#include "inventory/smithing/smithing_costs.h"
#include "platform/text.h"
#include "rules/items/containers.h"
#include "rules/items/wu_pin_ku.h"
#include "rules/tables.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr std::string_view fullBackpackRefusal = "背包已达上限";

/// The level from which a purple piece can serve as the model for a pink one.
constexpr Long modelLevel = 10;

// Null for a code that no recipe has; choice() and heCheng() both test for it.
const SynthesisRecipe* findRecipe(int code) {
    return findBy(synthesisRecipes, &SynthesisRecipe::code, code);
}

// The result is dereferenced at once, so each recipe's product must be spelled exactly like a name
// in the catalogue.
const Equipment& productOf(const SynthesisRecipe& recipe) {
    return *findBy(equipmentCatalogue(), &Equipment::name, recipe.product);
}

/// Stored loadouts do not count.
Long countModels(EquipmentClass kind) {
    // The advanced piece's name is looked up once and kept in the closure. Pieces in the backpack
    // and on the bar both count, so two at +10 in the one and one at +12 on the other make 3.
    const auto isModel = [name = equipmentOf(kind, Quality::advanced).name](const Data::WuPinData& item) {
        return item.wuPinName == name && item.wuPinQiangHuaLv >= modelLevel;
    };
    return std::ranges::count_if(player().beiBaoLan, isModel) +
           std::ranges::count_if(player().zhuangBeiLan, isModel);
}

// The argument carries the recipe's code, the number by which choice() finds the recipe again.
Row recipeRow(const SynthesisRecipe& recipe) {
    const Equipment& product = productOf(recipe);
    return {.title = std::string(product.name),
            .sprite = product.sprite(),
            .style = std::string(infoOf(product.quality).name),
            .argument = recipe.code};
}

std::vector<Row> recipeRows(int tier) {
    std::vector<Row> rows;
    for (const SynthesisRecipe& recipe : synthesisRecipes)
        if (recipe.tier() == tier) rows.push_back(recipeRow(recipe));
    return rows;
}

} // namespace

void HeCheng::expose(Exposer& ui) {
    ui.view("heChengGo", heChengGo);
    ui.view("xiangXiGo", xiangXiGo);
    ui.widget("recipes", recipes_);
    ui.widget("tuBiaoImage", tuBiaoImage);
    ui.widget("frame", frame_);
    ui.widget("shuoMinText", shuoMinText);
    ui.widget("costs", costs_);
    ui.widget("affordable", affordable_);
    ui.widget("fullBackpack", fullBackpack_);
    ui.handler("calCaiLiaoNumb", [this] { calCaiLiaoNumb(); });
    ui.handler("choice", [this](int code) { choice(code); });
    ui.handler("heCheng", [this] { heCheng(); });
}

void HeCheng::start() {
    // Tiers count from 1, and there are as many lists as qualities.
    for (int tier = 1; tier <= std::ssize(recipes_); ++tier) nth(recipes_, tier).set(recipeRows(tier));
}

void HeCheng::calCaiLiaoNumb() {
    // The rare cost stands for every recipe, because synthesisCost() names the same stocks in the
    // same order for each quality.
    stocks_.take(synthesisCost(Quality::rare));
    for (const EquipmentClass kind : equipmentClasses) models_[kind] = countModels(kind);
}

void HeCheng::choice(int code) {
    xiangXiGo.show();
    const SynthesisRecipe* recipe = findRecipe(code);
    if (!recipe) return;
    xuanZhongTuZhi = code;
    const Equipment& product = productOf(*recipe);
    std::vector<Row> rows = stocks_.rows(synthesisCost(product.quality));
    // The model's row goes in just before the last stock row, which needs a list that is not
    // empty.
    rows.insert(rows.end() - 1, modelRow(product));
    // Tested once the model's row is in, so that a missing model counts like a missing stock, and
    // before the rows are moved away below.
    affordable_.setVisible(std::ranges::all_of(rows, &Row::enabled));
    fullBackpack_.show(backpackIsFull() ? fullBackpackRefusal : "");
    costs_.set(std::move(rows));
    tuBiaoImage.set(product.sprite());
    frame_.set(infoOf(product.quality).name);
    shuoMinText.set(formatted("名称:{0}\n{1}", product.name, recipe->preview));
}

// A product that is not rare gets a row asking for 0, so the number of rows stays the same for
// each recipe. The lookup uses find() because this method is const and the map is empty until the
// first snapshot; a missing class counts as 0.
Row HeCheng::modelRow(const Equipment& product) const {
    if (product.quality != Quality::rare) return costRow("紫装+10", "按钮图标/提示图标", 0, 0);
    const std::string name = formatted("紫{0}+10", nameOf(product.kind));
    const auto counted = models_.find(product.kind);
    return costRow(name, "材料/" + name, counted == models_.end() ? 0 : counted->second.get(), 1);
}

// A press without a recipe makes nothing and says nothing, but redraws and saves like any other.
void HeCheng::heCheng() {
    // Comes before any payment, since make() puts the product straight into the backpack. This
    // return and the one for missing materials skip the redraw and the save.
    if (backpackIsFull()) return Float(fullBackpackRefusal);
    if (const SynthesisRecipe* recipe = findRecipe(xuanZhongTuZhi)) {
        if (!canMake(productOf(*recipe))) return Float("材料不足合成失败");
        make(productOf(*recipe));
    }
    calCaiLiaoNumb();
    BeiBao::single->openBeiBao();
    saveGame();
}

// Takes the snapshot again, because pieces and stocks may have changed since the recipe was drawn.
// The model count matters only for a rare product.
bool HeCheng::canMake(const Equipment& product) {
    calCaiLiaoNumb();
    const bool hasModel = product.quality != Quality::rare || models_[product.kind] >= 1;
    return hasModel && affordable(synthesisCost(product.quality));
}

// Checks nothing itself: heCheng() must first have found room and had canMake() agree. Only the
// stocks are paid, and the model piece stays where it is.
void HeCheng::make(const Equipment& product) {
    pay(synthesisCost(product.quality));
    player().beiBaoLan.push_back(WuPinKu::single->make(product.kind, product.quality));
    Float(formatted("合成{0}成功", product.name));
    xiangXiGo.hide();
}

} // namespace morvane
