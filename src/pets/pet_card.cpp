/*
 * Draws the active pet, or a blank card while there is none. redraw() reads the live record each
 * time and keeps no copy, so whoever changes a pet has to call it. The blank card and the four
 * show steps write the same widgets, which keeps figures of an earlier pet from lingering. The
 * stat rows come from one table for both cases, and only the text of each figure differs.
 */
#include "pets/pet_card.h"

#include "attributes/world_player_init.h"
#include "pets/magic_texts.h"
#include "pets/pet_levels.h"
#include "platform/text.h"
#include "rules/items/items.h"
#include "rules/pet_stats.h"
#include "rules/stats.h"
#include "rules/tables.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

using Figure = Long PetStats::*;

// Ties a stat's name and sprite to the member of PetStats that holds its figure, so that one loop
// can draw them all.
struct StatLine {
    Stat stat;
    Figure figure;
};

constexpr std::array<StatLine, 6> statLines{{
    {Stat::attack, &PetStats::attack},
    {Stat::defence, &PetStats::defence},
    {Stat::health, &PetStats::health},
    {Stat::critical, &PetStats::critical},
    {Stat::dodge, &PetStats::dodge},
    {Stat::speed, &PetStats::speed},
}};

// Calls textOf once per line with a pointer to member, which the caller applies to whichever
// PetStats it wants to show.
std::vector<Row> statRows(const std::function<std::string(Figure)>& textOf) {
    return rowsOf(statLines, [&](const StatLine& line) {
        const StatInfo& stat = infoOf(line.stat);
        return Row{
            .title = std::string(stat.name), .note = textOf(line.figure), .sprite = std::string(stat.sprite)};
    });
}

} // namespace

void PetCard::expose(Exposer& ui) {
    ui.widget("noPetGo", noPetGo_);
    ui.widget("liHuiImage", liHuiImage);
    ui.widget("nameText", nameText);
    ui.widget("LvText", LvText);
    ui.widget("expText", expText);
    ui.widget("pinZhiText", pinZhiText);
    ui.widget("chengZhangText", chengZhangText);
    ui.widget("expSlider", expSlider);
    ui.widget("stats", stats_);
    ui.widget("zhanDouLiText", zhanDouLiText);
    ui.widget("moFaText", moFaText);
    ui.widget("exclusiveEffect", exclusiveEffect_);
    ui.widget("zhuanShuMoFaText", zhuanShuMoFaText);
}

void PetCard::redraw() {
    noPetGo_.setVisible(!player().chongWu.yongYouBB);
    // Set ahead of the early return, so that both cases refresh it.
    exclusiveEffect_.set(exclusiveMagicExplanation(player().chongWuData));
    if (noPetGo_.visible()) return showNoPet();
    const Data::ChongWuData& pet = player().chongWuData;
    showIdentity(pet);
    showExperience(pet);
    showStats(pet);
    showMagics(pet);
}

// A widget added to the steps below needs its blank value here too.
void PetCard::showNoPet() {
    liHuiImage.set(spriteOf(Consumable::petEgg));
    LvText.set("Lv.0");
    for (Label* label : {&nameText, &pinZhiText, &zhuanShuMoFaText}) label->set("无");
    for (Label& label : moFaText) label.set("无");
    for (Label* label : {&chengZhangText, &expText}) label->set("0%");
    expSlider.set(0);
    stats_.set(statRows([](Figure) { return "0"; }));
    zhanDouLiText.set("0");
}

void PetCard::showIdentity(const Data::ChongWuData& pet) {
    liHuiImage.set(spriteOf(pet));
    nameText.set(pet.name.get());
    LvText.set(formatted("Lv.{0}", pet.Lv));
    pinZhiText.set(petQualityLabel(pet.pinZhi));
    chengZhangText.set(growthLine(pet));
}

void PetCard::showExperience(const Data::ChongWuData& pet) {
    // Converted to floating point first, as whole numbers would divide to 0. At level 1 the need
    // is 400, so 100 Exp shows 25% and fills a quarter of the bar. The need is at least 200 from
    // level 0 on, so it cannot be zero.
    const float need = f32(upLvExp(pet.Lv));
    expText.set(formatted("{0}%", 100 * f32(pet.Exp) / need));
    expSlider.set(f32(pet.Exp) / need);
}

// The bracket shows half of the secondary pet's figure, while the power counts the whole.
void PetCard::showStats(const Data::ChongWuData& pet) {
    const Data::PlayerData totals = WorldPlayerInit::single->playerAllAttribute();
    // Both pets are computed from the same totals, taken once, so their figures can be set side by
    // side.
    const PetStats active = petStats(pet, totals);
    const PetStats secondary = secondaryPet() ? petStats(*secondaryPet(), totals) : PetStats();
    // The halving drops the remainder: a secondary figure of 45 is shown as (+22).
    stats_.set(statRows(
        [&](Figure figure) { return formatted("{0}(+{1})", active.*figure, secondary.*figure / 2); }));
    zhanDouLiText.set(formatted("{0}", petPower(active, secondary)));
}

void PetCard::showMagics(const Data::ChongWuData& pet) {
    // The loop runs over the three labels, not over the pet's magics; magicLine() uses at(), so a
    // record with fewer slots would throw.
    for (std::size_t slot = 0; slot < moFaText.size(); ++slot) moFaText[slot].set(magicLine(pet, slot));
    zhuanShuMoFaText.set(exclusiveMagicLine(pet));
}

} // namespace morvane
