// The fight traits of worn equipment, and the opening strike that every character has.
#pragma once

#include "combat/duel/cooldown.h"
#include "combat/duel/trait_counts.h"

namespace morvane {

class Duel;

class Traits {
public:
    /// Counts the trait items that are worn now.
    void getTeXinZhuangBeiCnt() { worn_ = TraitCounts::ofWornItems(); }
    /// For a new duel; the counts stay.
    void reset() { fired_ = {}; }
    void advance(float seconds) { fired_.fenQiangStartTime.advance(seconds); }

    /// Every action of the character has the first moment, and only one that lands has the second.
    enum class Moment { beforeHit, afterLandedHit };
    /// Fires the traits that belong to that moment.
    void zhuangBeiTeXingPanDing(Duel& duel, Moment moment);
    /// Brings a complete set into force.
    void zhuangBeiTaoZhuangPanDing(Duel& duel);

    const TraitCounts& worn() const { return worn_; }
    bool setInForce() const { return fired_.xingCiGuiDaoWeiYiBeiDongChuFa; }
    bool bleeding() const { return fired_.fenQiangliuXue; }
    /// What spells gain against the bleeding opponent; 0 until the first tick.
    float bleedBonus() const { return fired_.fenQiangliuXueAdd; }

private:
    struct Fired {
        bool openingBoosts = false;
        bool xingCiGuiDaoWeiYiBeiDongChuFa = false; ///< The set is in force.
        bool chuShiJiNeng = false;                  ///< The opening strike has been dealt.
        bool fenQiangliuXue = false;                ///< The opponent bleeds.
        Cooldown fenQiangStartTime;                 ///< Since the bleed began or last ticked.
        MaskedFloat fenQiangliuXueAdd;              ///< What spells gain from the bleed.
    };

    void beforeHit(Duel& duel);
    void afterLandedHit(Duel& duel);
    void startBleed(Duel& duel);
    void tickBleed(Duel& duel);

    TraitCounts worn_;
    Fired fired_;
};

} // namespace morvane
