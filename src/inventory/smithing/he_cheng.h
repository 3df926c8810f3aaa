// Synthesis (he cheng): makes new equipment from currencies and ores. A pink piece also asks for the purple
// one of its class at +10, which is only shown, never used up.
#pragma once

#include "inventory/smithing/synthesis_recipes.h"
#include "platform/component.h"
#include "rules/cost_rows.h"
#include "rules/items/equipment.h"

namespace morvane {

class HeCheng final : public Component, public Single<HeCheng> {
public:
    explicit HeCheng(Scene& scene) : Component(scene, "HeCheng", 0.8f) {}

    void expose(Exposer& ui) override;
    void start() override;

    /// Takes the snapshot of the materials (cai liao) that the recipe view shows.
    void calCaiLiaoNumb();
    /// Selects a recipe and shows it.
    void choice(int code);
    /// Makes the selected recipe.
    void heCheng();

    Node heChengGo; ///< The page of recipes.
    Node xiangXiGo; ///< The recipe view.

private:
    bool canMake(const Equipment& product);
    void make(const Equipment& product);
    Row modelRow(const Equipment& product) const;

    int xuanZhongTuZhi = 0; ///< The selected recipe's code; 0 for none.
    StockSnapshot stocks_;
    /// How many purple pieces at +10 or more the snapshot found of each class.
    std::map<EquipmentClass, MaskedLong> models_;
    std::array<List, qualityTable.size()> recipes_;
    Image tuBiaoImage; ///< The product's icon.
    Label shuoMinText; ///< Its preview.
    Label frame_;
    List costs_;
    Node affordable_; ///< Shown while the snapshot covers the recipe on view, so that its button can say so.
    Refusal fullBackpack_; ///< Shown while no product would find room.
};

} // namespace morvane
