// The astral blessings: five kinds at three levels. A run of the Desire tower is offered all five; the first
// four kinds are also the twelve from which the day's blessing is picked.
#pragma once

#include "state/records.h"

#include <array>
#include <string>
#include <string_view>

namespace morvane {

struct Blessing {
    static constexpr int levelCount = 3, kindCount = 5;
    /// The fifth kind heals, and so cannot last a day.
    static constexpr int lastingKindCount = 4;

    /// The day's blessing with this `ciFuBuff`, from 1 to 12.
    static constexpr Blessing ofTheDay(int number) {
        return {(number - 1) / lastingKindCount + 1, (number - 1) % lastingKindCount + 1};
    }

    std::string_view name() const;
    /// "攻击力+1500"
    std::string effect() const;
    std::string_view sprite() const;
    /// "普通", "高级" or "稀有".
    std::string_view levelName() const;

    /// Strengthens or heals the character of a run by `factor` times the blessing's value.
    void bestow(Data::PlayerData& character, float factor) const;

    int level = 1, kind = 1; ///< Both from 1.
};

/// The blessings that one run has taken.
class BlessingTally {
public:
    void add(Blessing blessing);
    /// A line of five counts for each level.
    std::string summary() const;

private:
    std::array<std::array<MaskedLong, Blessing::kindCount + 1>, Blessing::levelCount + 1> counts_;
};

} // namespace morvane
