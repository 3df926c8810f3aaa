/*
 * Checks the live record for amounts below zero and for a faithful trip through the save codec,
 * and counts belongings so that two moments can be compared. `Belongings` groups them by name and
 * then by level, and `lostBy` reports a level only when the total under that name has fallen.
 */
#include "support/soak/record_checks.h"

#include "platform/text.h"
#include "rules/stocks.h"
#include "state/player_manager.h"
#include "state/player_save_progress.h"
#include "state/save/save_codec.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Pointers spare a copy of the lists, and are good only as long as `save` lives.
auto itemLists(const Data::PlayerSaveData& save) {
    return std::array{&save.beiBaoLan, &save.zhuangBeiLan, &save.zhuangBeiLan2, &save.zhuangBeiLan3,
                      &save.chongWu.beiBaoLan};
}

std::string captionOf(const std::string& name, const std::string& type, Long level) {
    if (type.empty()) return formatted("Lv.{0}\n{1}", level, name);
    return level == 0 ? name : formatted("{0}+{1}", name, level);
}

} // namespace

void expectNothingOverdrawn() {
    const auto expect = [](std::string_view what, Long count) { EXPECT_GE(count, 0) << what; };
    // Relies on `growthBooks` being the last stock; one added after it would go unchecked.
    for (int stock = 0; stock <= static_cast<int>(Stock::growthBooks); ++stock)
        expect(nameOf(static_cast<Stock>(stock)), held(static_cast<Stock>(stock)));
    for (const auto* items : itemLists(player()))
        for (const Data::WuPinData& item : *items) expect("a stack", item.wuPinShuLiang);
    expect("the experience", player().playerData.Exp);
    expect("the pet's experience", player().chongWuData.Exp);
    expect("the Desire tower's passes", player().moTa.passCardNumb);
    expect("the Endless tower's passes", player().moTa.passCardNumb1);
    expect("the offline fights", player().liXianFightCnt);
}

void expectRoundTrip() {
    const std::string bytes = encodeSave(player());
    EXPECT_TRUE(decodeSave(bytes, PlayerSaveProgress::single->slotsNeeded) == player()) << bytes;
}

Belongings::Belongings(const Data::PlayerSaveData& save) {
    for (const auto* items : itemLists(save))
        for (const Data::WuPinData& item : *items)
            add(item.wuPinName.get(), item.wuPinType.get(), item.wuPinQiangHuaLv, item.wuPinShuLiang);
    // The pet in use is kept apart from `chongWuLan`, so it is added separately.
    if (save.chongWu.yongYouBB) add(save.chongWuData.name.get(), "", save.chongWuData.Lv, 1);
    for (const Data::ChongWuData& pet : save.chongWuLan) add(pet.name.get(), "", pet.Lv, 1);
}

std::vector<Belongings::Loss> Belongings::lostBy(const Belongings& later) const {
    std::vector<Loss> losses;
    for (const auto& [name, kind] : kinds_) {
        const auto found = later.kinds_.find(name);
        // An unchanged total means no loss: a sword enhanced from +3 to +4 is still one sword. If
        // a +0 and a +5 become a single +5, the total falls from 2 to 1 and only the +0 is
        // reported.
        if (found != later.kinds_.end() && found->second.count >= kind.count) continue;
        Kind left = found == later.kinds_.end() ? Kind() : found->second;
        for (const auto& [level, count] : kind.countByLevel)
            if (left.countByLevel[level] < count)
                losses.push_back({captionOf(name, kind.type, level), kind.type});
    }
    return losses;
}

void Belongings::add(const std::string& name, const std::string& type, Long level, Long count) {
    Kind& kind = kinds_[name];
    kind.type = type;
    kind.count += count;
    kind.countByLevel[level] += count;
}

} // namespace morvane
