/*
 * Fills the card of a newly hatched pet from its record and opens it once every text is set.
 */
#include "pets/hatched_pet.h"

#include "platform/text.h"
#include "rules/items/containers.h"
#include "rules/pet_stats.h"
#include "state/player_manager.h"

namespace morvane {

void HatchedPet::expose(Exposer& ui) {
    ui.view("hatchedGo", hatchedGo_);
    ui.widget("hatchedImage", portrait_);
    ui.widget("hatchedName", name_);
    ui.widget("hatchedQuality", quality_);
    ui.widget("hatchedPlace", place_);
}

void HatchedPet::show(const Data::ChongWuData& pet, bool active) {
    portrait_.set(spriteOf(pet));
    name_.set(pet.name.get());
    quality_.set(petQualityLabel(pet.pinZhi));
    // The pet has already joined the bar by now, so the count includes it: the first stored pet
    // reads 1/9.
    place_.set(active ? "出战宠物"
                      : formatted("已放入宠物栏 {0}/{1}", player().chongWuLan.size(), petBarCapacity));
    hatchedGo_.show();
}

} // namespace morvane
