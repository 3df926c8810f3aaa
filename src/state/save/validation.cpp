#include "state/save/validation.h"

#include "platform/text.h"
#include "state/save/field_lists.h"
#include "state/save/save_errors.h"

#include <array>
#include <cmath>
#include <vector>

namespace morvane {
namespace {

constexpr Long unbounded = std::numeric_limits<Long>::max();

// The sizes of the tables that the rules index by a saved value.
constexpr Long lastChapter = 5, lastArea = 150;
constexpr Long pillTiers = 7;
constexpr Long lastBlessing = 12;
constexpr Long spellTiers = 2, topSpellLevel = 5;
constexpr Long topPetQuality = 11, lastPetMagic = 7, lastExclusiveMagic = 2;
constexpr Long lastPetStage = 0; // Pets do not evolve yet: each has the portrait of its first stage alone.

void require(std::string_view field, Long value, Long low, Long high = unbounded) {
    if (value < low || value > high) throw DamagedSave(formatted("{0} is out of range: {1}", field, value));
}

void validateLengths(const Data::PlayerSaveData& save) {
    require("The length of chiDanData", std::ssize(save.chiDanData), pillTiers);
    require("The length of beiDongShuFaLv", std::ssize(save.beiDongShuFaLv), spellTiers);
    require("The length of zhengFu", std::ssize(save.shenYou.zhengFu), lastArea);
}

void validateProgress(const Data::PlayerSaveData& save) {
    require("maxMapRecord", save.worldData.maxMapRecord, 1, lastChapter);
    require("maxAreaRecord", save.worldData.maxAreaRecord, 1, lastArea + 1); // Clearing the last area counts.
    require("shenYouArea", save.shenYou.shenYouArea, save.shenYou.shenYouing ? 1 : 0, lastArea);
    require("ciFuBuff", save.moTa.ciFuBuff, 0, lastBlessing);
    require("qianDaoCnt", save.qianDaoCnt, 0);
    // The time away is counted from it on the same run of the machine: below 0 it would count time that
    // never passed.
    require("logoutUptime", save.logoutUptime, 0);
    require("saveCount", save.saveCount, 0);
    for (const Data::BeiDongShuFaLvData& spells : save.beiDongShuFaLv)
        forEachField(spells,
                     [](std::string_view, Long level) { require("A spell level", level, 0, topSpellLevel); });
}

// No rule makes a rate that is not finite, and every rule that truncates one pays nothing, or everything.
struct FiniteFloats {
    void operator()(std::string_view field, const MaskedFloat& rate) const {
        if (!std::isfinite(rate.get())) throw DamagedSave(formatted("{0} is not finite", field));
    }
    template <class Element>
    void operator()(std::string_view field, const std::vector<Element>& list) const {
        for (const Element& element : list) (*this)(field, element);
    }
    template <class Element, std::size_t length>
    void operator()(std::string_view field, const std::array<Element, length>& array) const {
        for (const Element& element : array) (*this)(field, element);
    }
    void operator()(std::string_view, const Data::SavedRecord auto& record) const {
        forEachField(record, *this);
    }
    void operator()(std::string_view, const auto&) const {}
};

void validatePet(const Data::ChongWuData& pet) {
    require("A pet's Lv", pet.Lv, 0);
    require("A pet's pinZhi", pet.pinZhi, 0, topPetQuality);
    require("A pet's jieDuan", pet.jieDuan, 0, lastPetStage);
    require("zhuanShuMoFa", pet.zhuanShuMoFa, 0, lastExclusiveMagic);
    for (const int magic : pet.moFa) require("moFa", magic, 0, lastPetMagic);
}

} // namespace

void validate(const Data::PlayerSaveData& save, const SlotsNeeded& slotsNeeded) {
    FiniteFloats()("The record", save);
    validateLengths(save);
    validateProgress(save);
    validatePet(save.chongWuData);
    for (const Data::ChongWuData& pet : save.chongWuLan) validatePet(pet);
    for (const auto* items : {&save.zhuangBeiLan, &save.zhuangBeiLan2, &save.zhuangBeiLan3, &save.beiBaoLan,
                              &save.chongWu.beiBaoLan})
        for (const Data::WuPinData& item : *items)
            require("The length of wuPinAtt", std::ssize(item.wuPinAtt),
                    static_cast<Long>(slotsNeeded(item)));
}

} // namespace morvane
