// The character against one opponent: both sides' figures and everything that lasts for just this duel.
// Nothing in here reaches the save. The turns, spells, traits and pet skills all work on a Duel.
#pragma once

#include "combat/duel/duel_rules.h"
#include "combat/duel/pet_skills.h"
#include "combat/duel/spells.h"
#include "combat/duel/statistics.h"
#include "combat/duel/traits.h"
#include "platform/text.h"
#include "platform/widgets.h"
#include "rules/const.h"
#include "state/records.h"

#include <memory>
#include <string>

namespace morvane {

/// A side acts once its wait and its speed add together reach the threshold.
struct ActionTimer {
    static constexpr float AttackTimingEnd = 1.2f; ///< The threshold, in seconds.

    bool due() const { return AttackTimingStart + AttackTimingAdd >= AttackTimingEnd; }

    MaskedFloat AttackTimingStart; ///< The wait since the last action.
    MaskedFloat AttackTimingAdd;   ///< The speed add.
};

class Duel {
public:
    Duel(Random& random, TextLog& fightText) : data(random), fightText_(fightText) {}

    /// Restarts the clocks for the next duel. The character's speed add stays until the opponent is faced.
    void restartClocks();
    /// Forgets what fired in the last duel and its totals, and fixes the spells' periods by the levels now.
    /// The two sides, the clocks and the trait counts stay.
    void initJiShi();
    /// Brings on an opponent, to be fought under `duelRules`.
    void face(const Data::MonsterData& opponent, std::unique_ptr<DuelRules> duelRules);
    /// Caps the character's critical, speed and dodge bases at four times the opponent's.
    void refreshAttForce();
    void refreshSpeedAdds();

    /// Takes health from the opponent, which may leave it below zero.
    void hurtOpponent(Long damage, Statistic source);
    /// Restores the character's health, up to its maximum.
    void heal(Long amount);
    void cutOpponentDefence(Long amount);

    /// Adds a line to the log, behind the whole seconds of the fight clock.
    template <class... Args>
    void say(fmt::format_string<printing::Shown<Args>...> pattern, const Args&... args) {
        write(formatted<Args...>(pattern, args...));
    }

    const std::string& playerName() const { return playerName_; }
    /// With its prefix.
    const std::string& opponentName() const { return opponentName_; }

    Data::PlayerData playerData; ///< The character's totals, with its current health.
    Data::MonsterData monsterData;
    /// Every roll of it suppresses the weaker realm anew, so no call may be cached, merged or reordered.
    Const data;
    int area = 0; ///< As the rolls see it: realms suppress each other up to area 30.
    std::unique_ptr<DuelRules> rules = std::make_unique<DuelRules>();

    MaskedFloat fightTime;
    ActionTimer playerTimer, monsterTimer;
    Spells spells;
    Traits traits;
    PetSkills pets;
    Statistics statistics;

private:
    void write(std::string_view line);

    TextLog& fightText_;
    std::string playerName_, opponentName_;
};

} // namespace morvane
