/*
 * Adds up the character's figures afresh in a `Totals` object that lives for one call. `compute()`
 * runs the steps in a fixed order: flat sums come first, then the rates that multiply them, then
 * the penalties, and `record()` copies the result out. The steps share `stats_` and `fame_`, so
 * moving one changes which amounts the later rates multiply. The mode chooses between the spell,
 * meditation and blessing steps and the tower's multiplier.
 */
#include "attributes/world_player_init.h"

#include "attributes/bonuses.h"
#include "attributes/equipment_totals.h"
#include "rules/const.h"
#include "rules/items/pills.h"
#include "rules/ranks.h"
#include "rules/tables.h"
#include "rules/titles.h"
#include "state/player_manager.h"

#include <algorithm>

namespace morvane {
namespace {

constexpr std::array threeBases{Stat::critical, Stat::speed, Stat::dodge};
constexpr Long towerBaseMultiplier = 3;
// At realm 4 with path levels that sum to 3, these give 5 * 4 + 10 * 3 = 50 fame, before equipment
// and spells add theirs.
constexpr Long famePerRealm = 5, famePerPathLevel = 10;
constexpr Long luckPerRealm = 2;

// The member pointer selects the fame or the luck threshold of the same ladder. The first rung
// reached wins, so a higher threshold must stand before a lower one to have an effect. A value
// below them all gives 0.
float renownRate(Long value, Long RenownRung::*threshold) {
    for (const RenownRung& rung : renownLadder)
        if (value >= rung.*threshold) return rung.rate;
    return 0;
}

/// One computation of the totals. Its three ways of applying a rate round differently, and each passes
/// through a float even at a rate of 0: their forms and their order are part of the rules.
class Totals {
public:
    explicit Totals(TotalsMode mode) : mode_(mode), equipment_(equipmentTotals(save_.zhuangBeiLan, mode)) {}

    Data::PlayerData compute() {
        addBaseAndEquipment();
        addPills();
        addPaths();
        if (mode_ == TotalsMode::ordinary) {
            addSpells();
            applyMeditation();
            addBlessing();
        } else {
            // Comes after pills and paths, so their share is multiplied too: a base of 100 with 20
            // from pills becomes 360.
            for (const Stat stat : threeBases) stats_[stat] *= towerBaseMultiplier;
        }
        applyAllStatRates();
        applyPenalties();
        return record();
    }

private:
    void addBaseAndEquipment() {
        for (const StatInfo& info : statTable)
            stats_[info.stat] = base_.*info.field + equipment_.amounts[info.stat];
        fame_ = famePerRealm * base_.jingJie + equipment_.fame;
    }

    void addPills() {
        // Stops at the shorter of the saved list and the known tiers, so a save with fewer tiers
        // is not read past its end.
        const Long tiers = std::min<Long>(std::ssize(save_.chiDanData), pillTierCount);
        for (Long tier = 1; tier <= tiers; ++tier) {
            const Data::ChiDanData& counts = nth(save_.chiDanData, tier);
            for (const Pill& pill : pillCatalogue) stats_[pill.stat] += counts.*pill.eaten * pill.bonus(tier);
        }
    }

    void addPaths() {
        for (const ElementInfo& element : elementTable) {
            const Long level = base_.*element.pathLevel;
            for (const PathTerm& term : element.pathTerms) stats_[term.stat] += term.at(level);
            fame_ += famePerPathLevel * level;
        }
    }

    void addSpells() {
        for (const PassiveSpellTerm& term : passiveSpellTerms)
            stats_[term.stat] += term.at(passiveLevel(term.element), base_.jingJie);
        for (const ElementInfo& element : elementTable)
            fame_ += famePerSpellLevel * (passiveLevel(element.element) + activeLevel(element.element));
    }

    // Multiplies what has been summed so far, spells included; the blessing is added afterwards
    // and is not multiplied. A saved 50 turns 1000 into 1500.
    void applyMeditation() {
        for (const MeditationBonus& bonus : meditationBonuses)
            stats_[bonus.stat] = scaled(stats_[bonus.stat], f32(save_.zhuanSheng.*bonus.percent) * 0.01f + 1);
    }

    void addBlessing() {
        const BlessingBonus* blessing = entryNumbered(blessingBonuses, save_.moTa.ciFuBuff);
        // A number without an entry in the table means that no blessing is held.
        if (!blessing) return;
        stats_[Stat::health] += blessing->health;
        stats_[Stat::attack] += blessing->attack;
        stats_[Stat::defence] += blessing->defence;
        for (const Stat stat : threeBases) stats_[stat] += blessing->bases;
    }

    void applyAllStatRates() {
        // The VIP and title rates are summed before they multiply: 0.25 and 0.25 give 1.5, not
        // 1.5625.
        const float factor = (save_.viper.vipShuXingJiaCheng + 1) + titleEffect(Title::demonHunter);
        for (const StatInfo& info : statTable) {
            const float plain = f32(stats_[info.stat]);
            // The fraction is dropped between the two rates. With 1005, an equipment rate of 0.5
            // and a factor of 1.5, 1507.5 becomes 1507 and then 2260; a single step would give
            // 2261.
            stats_[info.stat] = scaled(truncated(equipment_.allStatsRate * plain + plain), factor);
        }
    }

    void applyPenalties() {
        applyPenalty(Stat::defence, 0);
        applyPenalty(Stat::health, 1);
    }

    // A negative percentage takes away. At -100 a health of 500 falls to 0 and is lifted to 1,
    // while defence may stay at 0.
    void applyPenalty(Stat stat, Long lowest) {
        stats_[stat] = std::max(stats_[stat] + percent(equipment_.totalPercents[stat], stats_[stat]), lowest);
    }

    Data::PlayerData record() const {
        Data::PlayerData totals;
        for (const StatInfo& info : statTable) totals.*info.field = stats_[info.stat];
        totals.HP = stats_[Stat::health];
        totals.jingJie = base_.jingJie;
        totals.getExp = mode_ == TotalsMode::ordinary ? experiencePerTick() : base_.getExp.get();
        if (mode_ == TotalsMode::ordinary) totals.eWaiBaoJiShangHai = base_.eWaiBaoJiShangHai;
        addRenown(totals);
        return totals;
    }

    // The fame rate must be set before `fameAttack()` reads it from `totals`. The attack it adds
    // comes after the rates and penalties, so none of them touches it.
    void addRenown(Data::PlayerData& totals) const {
        totals.mingWang = fame_;
        totals.xingYunZhi =
            luckPerRealm * base_.jingJie + fromMindMethods(&MindMethodBonus::luck) + currentRank().luck;
        totals.mingWangAttackAdd = renownRate(totals.mingWang, &RenownRung::fame);
        totals.xingYunZhiBaoLvAdd = renownRate(totals.xingYunZhi, &RenownRung::luck);
        totals.Attack += fameAttack(totals);
    }

    /// Truncated twice: before the VIP rate and after it.
    Long experiencePerTick() const {
        const Long plain = base_.getExp + fromMindMethods(&MindMethodBonus::experience) +
                           timeSpellExperience(passiveLevel(Element::time), base_.jingJie);
        const float titleRate = titleEffect(Title::abyssConqueror) + titleEffect(Title::vanguardKnights);
        const Long earned = scaled(plain, (save_.zhuanSheng.zhuanShengFinallyExp + 1) + titleRate);
        return scaled(earned, save_.viper.vipXiuLianSuDu + 1);
    }

    // The pointer picks which gain to sum, luck or experience; each method gives its gain once per
    // level.
    Long fromMindMethods(Long MindMethodBonus::*gain) const {
        Long sum = 0;
        for (const MindMethodBonus& method : mindMethodBonuses)
            sum += save_.xinFa.*method.level * method.*gain;
        return sum;
    }

    // Members are initialised in the order declared here, and `equipment_` is built from `save_`,
    // so `save_` has to stay above it.
    const Data::PlayerSaveData& save_ = player();
    const Data::PlayerData& base_ = save_.playerData;
    TotalsMode mode_;
    EquipmentTotals equipment_;
    PerStat stats_;
    Long fame_ = 0;
};

} // namespace

Data::PlayerData WorldPlayerInit::playerAllAttribute() const {
    return Totals(TotalsMode::ordinary).compute();
}

Data::PlayerData WorldPlayerInit::playerAllAttributeForMoTa() const {
    return Totals(TotalsMode::desireTower).compute();
}

// Works from the equipment's attack, not from `totals.Attack`, so calling it on finished totals
// does not count the fame part twice.
Long fameAttack(const Data::PlayerData& totals) {
    return scaled(Const::zhuangBeiAttack(), totals.mingWangAttackAdd);
}

} // namespace morvane
