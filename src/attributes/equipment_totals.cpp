/*
 * Sums the worn pieces into flat amounts, penalties on the character's totals, a rate for all
 * stats, and fame. BarTally first takes in each item of the bar and only then works out the
 * result, because the bar's percentages and the pairing of daggers with robes depend on all the
 * pieces together. The mode changes only the flat slots and the fame. The penalties on the totals
 * are handed back for the caller to apply, not applied here.
 */
#include "attributes/equipment_totals.h"

#include "rules/items/enhancement.h"
#include "rules/items/equipment.h"

#include <algorithm>

namespace morvane {
namespace {

struct TowerMultipliers {
    Long attack, defence, others;
};

/// By quality.
constexpr std::array<TowerMultipliers, qualityTable.size()> towerMultipliers{
    {{4, 4, 3}, {8, 8, 6}, {15, 12, 10}}};

// Scales flat slots only; percentages are the same in both modes. In the tower, an enhanced attack
// of 100 on a piece of the third quality counts as 1500, and the same health as 1000.
Long multiplier(TotalsMode mode, Quality quality, Stat stat) {
    if (mode == TotalsMode::ordinary) return 1;
    const TowerMultipliers& row = towerMultipliers.at(static_cast<std::size_t>(quality));
    if (stat == Stat::attack) return row.attack;
    return stat == Stat::defence ? row.defence : row.others;
}

/// The tower adds the base before it truncates, which gives 1 more at +1 to +3; not so for daggers and robes.
Long fameOf(const Equipment& piece, Long level, TotalsMode mode) {
    const bool addsFirst = mode == TotalsMode::desireTower && piece.quality != Quality::common &&
                           piece.kind != EquipmentClass::dagger && piece.kind != EquipmentClass::robe;
    if (!addsFirst) return equipmentFame(piece.quality, level);
    const float base = f32(infoOf(piece.quality).fame);
    return truncated(base * enhanceBonusRatio(level) + base);
}

// Each level past lastGentleEnhancement is worth 0.02. Counting from +15, a piece at +18 gives
// 0.06. A level above maxEnhancement gives nothing; it is not cut back to the maximum.
float allStatsRateAt(Long level) {
    const bool counts = level > lastGentleEnhancement && level <= maxEnhancement;
    return counts ? f32(level - lastGentleEnhancement) * 0.02f : 0;
}

bool isRare(const Equipment& piece, EquipmentClass kind) {
    return piece.kind == kind && piece.quality == Quality::rare;
}

/// Adds up the bar, piece by piece.
class BarTally {
public:
    explicit BarTally(TotalsMode mode) : mode_(mode) {}

    void add(const Data::WuPinData& item) {
        // The level counts here whatever the item is: a common piece, even an unknown one.
        totals_.allStatsRate += allStatsRateAt(item.wuPinQiangHuaLv);
        if (const Equipment* piece = findEquipment(item)) addPiece(item, *piece);
    }

    /// Each rare robe cancels the penalties of one rare dagger, but never those of an advanced one.
    EquipmentTotals result() const {
        EquipmentTotals totals = totals_;
        // Two rare daggers and one rare robe leave one dagger's penalties standing. Spare robes
        // stop at 0, since a negative count would turn the penalties into a bonus.
        const Long unpairedDaggers = std::max<Long>(rareDaggers_ - rareRobes_, 0);
        for (const StatInfo& info : statTable) {
            // The percentage is taken of the whole bar's sum, so it has to wait until the last
            // piece is in. Flat attack of 500 and 300 with slots of +20 and -5 gives 15% of 800,
            // which makes 920.
            totals.amounts[info.stat] += percent(barPercents_[info.stat], totals.amounts[info.stat]);
            totals.totalPercents[info.stat] -= rareDaggerPenalties_[info.stat] * unpairedDaggers;
        }
        return totals;
    }

private:
    void addPiece(const Data::WuPinData& item, const Equipment& piece) {
        const float ratio = enhanceBonusRatio(item.wuPinQiangHuaLv);
        // Slots and stored values are paired by position, so the order of a piece's slots must
        // match the order in which the item keeps its values.
        for (std::size_t i = 0; i < piece.slots.size(); ++i)
            addSlot(piece, piece.slots[i], slotValue(item, i), ratio);
        totals_.fame += fameOf(piece, item.wuPinQiangHuaLv, mode_);
        if (isRare(piece, EquipmentClass::dagger)) ++rareDaggers_;
        if (isRare(piece, EquipmentClass::robe)) ++rareRobes_;
    }

    void addSlot(const Equipment& piece, const EquipmentSlot& slot, Long value, float ratio) {
        switch (slot.effect) {
        case SlotEffect::flat:
            totals_.amounts[slot.stat] +=
                multiplier(mode_, piece.quality, slot.stat) * enhanced(value, piece.quality, ratio);
            break;
        case SlotEffect::equipmentBonus: barPercents_[slot.stat] += value; break;
        case SlotEffect::equipmentPenalty: barPercents_[slot.stat] -= value; break;
        case SlotEffect::totalPenalty: addTotalPenalty(piece, slot.stat, value); break;
        }
    }

    // A rare dagger's penalty is assigned, not added, because result() multiplies it by the number
    // of unpaired daggers. Two that take 10 each store 10 and cost 20; adding here would make it
    // 40. Other pieces have no robe to cancel them and are subtracted at once.
    void addTotalPenalty(const Equipment& piece, Stat stat, Long percent) {
        if (isRare(piece, EquipmentClass::dagger))
            rareDaggerPenalties_[stat] = percent;
        else
            totals_.totalPercents[stat] -= percent;
    }

    TotalsMode mode_;
    EquipmentTotals totals_;
    PerStat barPercents_;
    PerStat rareDaggerPenalties_; ///< The last one's stand for all of them.
    Long rareDaggers_ = 0;
    Long rareRobes_ = 0;
};

} // namespace

EquipmentTotals equipmentTotals(std::span<const Data::WuPinData> bar, TotalsMode mode) {
    BarTally tally(mode);
    for (const Data::WuPinData& item : bar) tally.add(item);
    return tally.result();
}

} // namespace morvane
