/*
 * Shows the stored pets and lets the player deploy, promote or release one. The index in
 * player().chongWuLan is the slot number, and slot 0 is the secondary pet. A tap selects a slot
 * and opens the action panel; each action looks the pet up again through petIn(), changes the
 * record and ends in finishAction(), which clears the selection and redraws both this bar and the
 * pet panel.
 */
#include "pets/chong_wu_lan.h"

#include "pets/chong_wu.h"
#include "pets/magic_texts.h"
#include "pets/pet_levels.h"
#include "platform/text.h"
#include "rules/items/containers.h"
#include "rules/pet_stats.h"
#include "rules/tables.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"

namespace morvane {
namespace {

std::vector<Data::ChongWuData>& stored() {
    return player().chongWuLan;
}

/// Null for a slot that holds no pet.
Data::ChongWuData* petIn(int slot) {
    return entryAt(stored(), slot);
}

std::string captionOf(const Data::ChongWuData& pet) {
    return formatted("Lv.{0}\n{1}", pet.Lv, pet.name);
}

Row rowOf(int slot) {
    const Data::ChongWuData* pet = petIn(slot);
    // A free slot still gets a row, disabled, so that the bar keeps its full length.
    if (!pet) return {.title = "空", .argument = slot, .enabled = false};
    const bool secondary = slot == 0;
    return {.title = captionOf(*pet) + (secondary ? "\n(副)" : ""),
            .note = petQualityLabel(pet->pinZhi),
            .sprite = spriteOf(*pet),
            .argument = slot,
            .marked = secondary};
}

/// What tells two pets of one species and level apart, so that the player releases the right one.
std::vector<Row> traitRows(const Data::ChongWuData& pet) {
    std::vector<Row> rows{{.title = "品质", .note = petQualityLabel(pet.pinZhi)},
                          {.title = "成长", .note = growthLine(pet)}};
    for (std::size_t slot = 0; slot < pet.moFa.size(); ++slot)
        rows.push_back({.title = "魔法", .note = magicLine(pet, slot)});
    rows.push_back({.title = "专属", .note = exclusiveMagicLine(pet)});
    return rows;
}

} // namespace

void ChongWuLan::expose(Exposer& ui) {
    ui.view("page", page);
    ui.view("gongNengXuanZeGo", gongNengXuanZeGo);
    ui.widget("xuanZhongChongText", xuanZhongChongText);
    ui.widget("selectedImage", selectedImage_);
    ui.widget("selectedTraits", selectedTraits_);
    ui.widget("chongWuCntText", chongWuCntText);
    ui.widget("chongWuLanBt", chongWuLanBt);
    ui.handler("openChongWuLan", [this] { openChongWuLan(); });
    ui.handler("choiceChongWu", [this](int x) { choiceChongWu(x); });
    ui.handler("chuZhanChongWu", [this] { chuZhanChongWu(); });
    ui.handler("fuChongChuZhan", [this] { fuChongChuZhan(); });
    ui.handler("fangSheng", [this] { fangSheng(); });
}

void ChongWuLan::openChongWuLan() {
    xuanZhongChongWu = noSelection;
    chongWuCntText.set(formatted("{0}/{1}", stored().size(), petBarCapacity));
    std::vector<Row> rows(petBarCapacity);
    // Row index and slot number are the same, and choiceChongWu() gets that number back as the
    // row's argument. With two pets, slots 0 and 1 are filled and 2 to 8 are drawn as free.
    for (int slot = 0; slot < std::ssize(rows); ++slot) rows[slot] = rowOf(slot);
    chongWuLanBt.set(std::move(rows));
}

void ChongWuLan::choiceChongWu(int x) {
    const Data::ChongWuData* pet = petIn(x);
    if (!pet) return;
    xuanZhongChongWu = x;
    // The actions reuse this text in their messages, because by then the slot may hold another pet
    // or be gone.
    xuanZhongChongText.set(captionOf(*pet));
    selectedImage_.set(spriteOf(*pet));
    selectedTraits_.set(traitRows(*pet));
    gongNengXuanZeGo.show();
}

void ChongWuLan::chuZhanChongWu() {
    Data::ChongWuData* pet = petIn(xuanZhongChongWu);
    if (!pet) return;
    // Exchanges whole records, so the bar keeps its size. Deploying from slot 0 also makes the
    // formerly active pet the secondary one.
    std::swap(*pet, player().chongWuData);
    Float("已出战" + xuanZhongChongText.text());
    finishAction();
}

void ChongWuLan::fuChongChuZhan() {
    Data::ChongWuData* pet = petIn(xuanZhongChongWu);
    if (!pet) return;
    // The former secondary pet moves to the selected slot. Slot 0 needs no swap, but is still
    // confirmed to the player.
    if (xuanZhongChongWu != 0) std::swap(*pet, stored().front());
    Float("设置副宠成功");
    finishAction();
}

void ChongWuLan::fangSheng() {
    const Data::ChongWuData* pet = petIn(xuanZhongChongWu);
    if (!pet) return;
    // Must come before the erase, which invalidates pet. A pet that has eaten 4000 experience
    // returns 4000 / 400 = 10 normal feeds; below 400 it returns none.
    releaseRefund(*pet).grant();
    // Later pets move down one slot, so releasing slot 0 makes the next pet the secondary one.
    stored().erase(stored().begin() + xuanZhongChongWu);
    Float("<color=red>已放生</color>" + xuanZhongChongText.text());
    saveGame();
    finishAction();
}

// Another pet now stands in the selected slot, so a second tap must find nothing selected.
void ChongWuLan::finishAction() {
    gongNengXuanZeGo.hide();
    openChongWuLan();
    // The pet panel shows the active pet, the secondary pet's share and the feed, which these
    // actions change.
    ChongWu::single->openChongWu();
}

} // namespace morvane
