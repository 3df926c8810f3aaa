/*
 * Carries out the pet panel's buttons on the player's live record. Feeding moves stock into
 * experience, which checkUpLv() turns into levels; hatching takes the egg selected in the bag and
 * fills either the active pet or the pet bar. Both then go through saveAndRedraw(), and the redraw
 * reads the record again, so a change must be complete before it. The bag and the card are drawn
 * by their own classes, while this one decides when.
 */
#include "pets/chong_wu.h"

#include "pets/magic_texts.h"
#include "pets/pet_levels.h"
#include "pets/pet_odds.h"
#include "platform/text.h"
#include "rules/items/containers.h"
#include "rules/items/wu_pin_ku.h"
#include "rules/pet_stats.h"
#include "state/lv_limit_controller.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

#include <algorithm>

namespace morvane {
namespace {

// Compared with jingJie and inclusive: 20 is refused, 21 may hatch. The lock's caption is built
// from this number, but the refusal in shiYong() spells the rank out in words, so the two must be
// changed together.
constexpr Long firstHatchingLevel = 21;

// Unlike the panel's gate, a rebirth does not open this one.
constexpr std::string_view fullBarRefusal = "宠物栏已满";

bool mayHatch() {
    return player().playerData.jingJie >= firstHatchingLevel;
}

bool inStock(const PetFeed& feed) {
    return held(feed.stock) >= 1;
}

/// Returns the experience gained.
Long eat(const PetFeed& feed, Long count) {
    // Three advanced feeds give 3 * 1000 = 3000. The count is not checked against the stock here;
    // callers pass 1 after inStock(), or the whole stock.
    const Long experience = feed.experience * count;
    held(feed.stock) -= count;
    Data::ChongWuData& pet = player().chongWuData;
    // Two tallies: levelUp() spends Exp, while allExp only grows with feeding and is what
    // releaseRefund() pays back from.
    pet.allExp += experience;
    pet.Exp += experience;
    return experience;
}

Long eatAll() {
    Long experience = 0;
    // The count is passed by value, so emptying the stock inside eat() does not disturb it. Two
    // advanced and three normal feeds give 2000 + 600 = 2600.
    for (const PetFeed& feed : petFeeds)
        if (inStock(feed)) experience += eat(feed, held(feed.stock));
    return experience;
}

} // namespace

void ChongWu::expose(Exposer& ui) {
    card_.expose(ui);
    hatched_.expose(ui);
    bag.expose(ui);
    ui.view("tipsGo", tipsGo);
    ui.widget("tipsText", tipsText);
    ui.widget("suoDingText", suoDingText);
    ui.widget("hatchLock", hatchLock_);
    ui.widget("noFeed", noFeed_);
    ui.widget("hatchRefused", hatchRefused_);
    ui.handler("openChongWu", [this] { openChongWu(); });
    ui.handler("getExp", [this](int x) { getExp(x); });
    ui.handler("shiYong", [this] { shiYong(); });
    ui.handler("fenJie", [this] { fenJie(); });
    ui.handler("jinHua", [this] { jinHua(); });
    ui.handler("refreshPinZhi", [this] { refreshPinZhi(); });
    ui.handler("refreshChengZhang", [this] { refreshChengZhang(); });
    ui.handler("refreshMoFa", [this] { refreshMoFa(); });
    ui.handler("suoDing", [this] { suoDing(); });
    ui.handler("moFa", [this](int x) { moFa(x); });
    ui.handler("zhuanShuMoFa", [this] { zhuanShuMoFa(); });
}

void ChongWu::openChongWu() {
    redrawLock();
    card_.redraw();
    bag.redraw();
    noFeed_.setVisible(std::ranges::none_of(petFeeds, inStock));
}

void ChongWu::getExp(int x) {
    if (!requirePet() || (x != feedOne && x != feedAll)) return;
    // petFeeds lists the advanced feed first, so the first one in stock is also the richest; a
    // single feeding uses normal feed only once the advanced is gone.
    const auto* best = std::ranges::find_if(petFeeds, inStock);
    if (best == petFeeds.end()) return Float("<color=red>你还没有宠物饲料</color>");
    const Long experience = x == feedOne ? eat(*best, 1) : eatAll();
    Float(formatted("<color=green>使用{0}经验+{1}</color>", x == feedOne ? nameOf(best->stock) : "宠物饲料",
                    experience));
    // Needed even when no level is gained, because the save and the redraw happen in there.
    checkUpLv();
}

void ChongWu::checkUpLv() {
    if (!requirePet()) return;
    // May climb several levels at once. A level 1 pet with 1000 Exp pays 400, then 600, and stands
    // at level 3 with 0 left.
    levelUp(pet());
    saveAndRedraw();
}

void ChongWu::shiYong() {
    const std::string_view eggName = infoOf(Consumable::petEgg).name;
    const Data::WuPinData* entry = bag.selected();
    if (!entry || entry->wuPinName != eggName) return;
    if (!mayHatch()) return Float("白银级冒险家一级可使用");
    // The egg is removed only after hatch() has succeeded, so a full pet bar costs the player
    // nothing.
    const Data::ChongWuData* pet = hatch();
    if (!pet) return;
    Float(formatted("<color=green>已使用</color>{0}", eggName));
    // Erases the record that entry points to, so entry must not be used below this line.
    bag.removeSelected();
    // Compares addresses, not contents: hatch() returns either the active record itself or the
    // last element of the pet bar.
    hatched_.show(*pet, pet == &ChongWu::pet());
    saveAndRedraw();
}

void ChongWu::showHatchLock() {
    hatchLock_.show(!mayHatch(), levelCaption(firstHatchingLevel));
    // Without an active pet a full bar does not matter, since the first egg fills the active
    // place.
    const bool barFull = player().chongWu.yongYouBB && player().chongWuLan.size() >= petBarCapacity;
    hatchRefused_.show(mayHatch() && barFull ? fullBarRefusal : "");
}

void ChongWu::fenJie() {
    const Data::WuPinData* entry = bag.selected();
    if (!entry) return;
    // Built before the removal, which leaves entry dangling.
    Float(formatted("<color=red>已分解</color>{0}x{1}", entry->wuPinName, entry->wuPinShuLiang));
    bag.removeSelected();
    openChongWu();
}

void ChongWu::moFa(int x) const {
    // The range is checked while x is still signed; as an unsigned slot, a negative number would
    // turn into a huge one.
    if (!requirePet() || x < 0 || x >= std::ssize(pet().moFa)) return;
    if (const std::string text = magicExplanation(pet(), x); !text.empty()) Float(text);
}

void ChongWu::zhuanShuMoFa() const {
    if (const std::string_view text = exclusiveMagicExplanation(pet()); !text.empty()) Float(text);
}

void ChongWu::getChongWu() {
    player().chongWu.beiBaoLan.push_back(WuPinKu::single->shenMiChongWuDan());
}

// The record exists even while the player has no pet; yongYouBB, not its contents, tells whether
// it counts.
Data::ChongWuData& ChongWu::pet() {
    return player().chongWuData;
}

bool ChongWu::requirePet() const {
    if (!player().chongWu.yongYouBB) Float("<color=red>你还没有宠物</color>");
    return player().chongWu.yongYouBB;
}

// The first pet is always a rabbit; the later ones join the pet bar.
const Data::ChongWuData* ChongWu::hatch() const {
    if (!player().chongWu.yongYouBB) {
        pet() = WuPinKu::single->ciKeTuChongWu();
        player().chongWu.yongYouBB = true;
        return &pet();
    }
    if (player().chongWuLan.size() >= petBarCapacity) {
        Float(fullBarRefusal);
        return nullptr;
    }
    const PetSpecies species = speciesForRoll(random().percentRoll());
    player().chongWuLan.push_back(WuPinKu::single->make(species));
    // Points into the vector, so it holds only until the pet bar next changes; the caller must
    // finish with it before then.
    return &player().chongWuLan.back();
}

void ChongWu::saveAndRedraw() {
    saveGame();
    openChongWu();
}

} // namespace morvane
