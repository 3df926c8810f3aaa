// What the duels against both world bosses share. As a boss loses health it passes into later phases (jie
// duan), in which it grows stronger, hardens, roars and at last goes berserk.
#pragma once

#include "combat/duel/duel_rules.h"

#include <bitset>

namespace morvane {

class BossRules : public DuelRules {
public:
    /// From 1.
    int phase() const { return phase_; }

    void onOpening(Duel& duel) final;
    void onRefresh(Duel& duel) final { bossJieDuanPanDing(duel); }
    void onAction(Duel& duel) final { yunXuanNuHou(duel); }

    Long setHit(Long fourfold) const final { return scaled(fourfold, xuanYunDeBuff); }
    Long hardenedHit(Long damage) const final;
    Long hardenedSpell(Long amount) const final;

    float rareEffectRate(float rate) const final { return rate * xuanYunDeBuff; }
    Long rareEffect(float exact) const final { return truncated(exact * xuanYunDeBuff); }
    Long openingStrike(float exact) const final { return rareEffect(exact); }
    void swordStrike(Duel& duel, int swords) const final;
    float staffStun() const final { return xuanYunDeBuff; }

protected:
    /// How a boss's attack and defence follow from those it started with.
    struct Growth {
        float firstPhaseFactor;
        float lossScale;               ///< 100 to count the lost health in percent, 1000 in per mille.
        float attackRate, defenceRate; ///< The gain for each unit lost, after the first phase.
    };

    struct Phase {
        int number;
        Long attackTimes = 1, defenceTimes = 1;
        int hardening = 0;
        bool berserk = false;
    };

    explicit BossRules(const Growth& growth);

    /// Picks the phase and the stun factor, in every step.
    virtual void bossJieDuanPanDing(Duel& duel) = 0;
    /// Writes the boss's figures anew, so whatever cuts them lasts for one step only.
    void holdPhase(Data::MonsterData& boss, const Phase& phase);

    static bool hasAtLeast(const Data::MonsterData& boss, float shareOfHealth);
    static Long halfAttack(const Duel& duel);

    /// Each phase after the first raises a roar of its own; one that is skipped raises none.
    std::bitset<3> roars_;
    bool kuangNuBaoZou = false;    ///< Berserk.
    MaskedFloat xuanYunDeBuff = 1; ///< The stun factor: what the roars leave of the character's extras.

private:
    /// Each new roar puts off the active spells, once.
    void yunXuanNuHou(Duel& duel);
    void grow(Data::MonsterData& boss, const Phase& phase) const;

    Growth growth_;
    Data::MonsterData monsterDataChuShi; ///< The boss as it started.
    int phase_ = 1;
    int fuZhiYingHua = 0; ///< Hardening, up to level 2.
    std::size_t roarsHeard_ = 0;
};

} // namespace morvane
