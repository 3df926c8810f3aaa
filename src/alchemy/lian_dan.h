// The pill furnace (lian dan): brews pills from currencies and herbs, one or ten at a time. A brew that
// passes its gates always succeeds.
#pragma once

#include "alchemy/pill_recipes.h"
#include "platform/component.h"
#include "rules/cost_rows.h"

namespace morvane {

class LianDan final : public Component {
public:
    explicit LianDan(Scene& scene) : Component(scene, "LianDan", 0.8f) {}

    void expose(Exposer& ui) override;
    void start() override;

    /// Takes the snapshot of the materials (cai liao) and of the gates that the page shows.
    void calCaiLiaoNumb();
    /// Selects a recipe and shows it, always with the cost of one pill.
    void choice(int code);
    void lianDan() { brew(1); }
    void lianDan10() { brew(10); }

    Node lianDanGo; ///< The page of recipes.
    Node xiangXiGo; ///< The recipe view.

private:
    void brew(Long count);
    bool canPay(std::span<const Amount> cost) const;
    /// Why so many pills of the recipe cannot be brewed now; empty when they can.
    std::string refusal(const PillRecipe& recipe, Long count) const;
    void make(const PillRecipe& recipe, Long count);

    int xuanZhongTuZhi = 0; ///< The selected recipe's code; 0 for none.
    StockSnapshot stocks_;
    std::array<List, pillTierCount> recipes_;
    std::array<Label, pillTierCount> gates_; ///< What keeps each tier shut; empty once it is open.
    Image tuBiaoImage;                       ///< The pill's picture.
    Label shuoMinText;                       ///< Its description.
    Label gate_;                             ///< What keeps its tier shut.
    Lock brewLock_;                          ///< On the brew buttons, naming the rebirth or rank missing.
    std::array<Refusal, 2> brewRefused_;     ///< Of one pill and of ten.
    List costs_;
};

} // namespace morvane
