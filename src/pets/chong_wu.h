// The pet (chong wu) panel: hatching eggs, and feeding and rerolling the active pet.
#pragma once

#include "pets/hatched_pet.h"
#include "pets/pet_bag.h"
#include "pets/pet_card.h"
#include "platform/component.h"
#include "rules/stocks.h"

namespace morvane {

class ChongWu final : public Component, public Single<ChongWu> {
public:
    /// The arguments of getExp().
    static constexpr int feedOne = 1;
    static constexpr int feedAll = 2;

    explicit ChongWu(Scene& scene) : Component(scene, "ChongWu", 0.8f) {}

    void expose(Exposer& ui) override;
    void start() override { showHatchLock(); }
    void update() override { showHatchLock(); }

    /// Redraws the whole panel.
    void openChongWu();

    void getExp(int x);                                ///< Feeds the pet.
    void checkUpLv();                                  ///< Levels it up as far as its experience goes.
    void shiYong();                                    ///< Hatches the selected egg.
    void fenJie();                                     ///< Drops the selected entry of the bag.
    void jinHua() const { Float("暂未开放宠物进化"); } ///< Evolution.
    void refreshPinZhi();                              ///< Rerolls the quality.
    void refreshChengZhang();                          ///< Rerolls the growth.
    void refreshMoFa();                                ///< Rerolls the magics.
    void suoDing();            ///< Toggles the lock, which guards against the rerolls and nothing else.
    void moFa(int x) const;    ///< Explains the magic in a slot.
    void zhuanShuMoFa() const; ///< Explains the exclusive magic.
    /// Adds an egg, free and without limit, which is why no control calls it.
    static void getChongWu();

    PetBag bag;
    Node tipsGo; ///< Celebrates a high quality.

private:
    static Data::ChongWuData& pet();

    // Each of these three shows its refusal when it returns false or null.
    bool requirePet() const;
    bool payForReroll(Stock book) const;
    /// The new pet.
    const Data::ChongWuData* hatch() const;

    void announceQuality(int step);
    void redrawLock();
    void showHatchLock();
    void saveAndRedraw();

    PetCard card_;
    HatchedPet hatched_;
    Label tipsText;
    Label suoDingText;
    Lock hatchLock_;       ///< On the hatch button, until the realm lets eggs hatch.
    Node noFeed_;          ///< Shown while there is nothing to feed the pet with.
    Refusal hatchRefused_; ///< Beside the hatch button, while the pet bar has no room.
};

} // namespace morvane
