// How much each source has done in one duel.
#pragma once

#include "platform/masked.h"

#include <array>
#include <string>

namespace morvane {

/// In the order of the summary.
enum class Statistic {
    shiJianXiLv2,       ///< Healing by the active time spell.
    kongJianXiLv2,      ///< The active space spell.
    guangMingXiLv2,     ///< The active light spell.
    heiAnXiLv2,         ///< The active dark spell.
    leiXiLv2,           ///< The active thunder spell.
    puTongGongJi,       ///< Plain hits.
    chongWuGongJi,      ///< The pets' hits.
    manHenZhanJi,       ///< The opening strike.
    hunYanBaoPo,        ///< The soul blast.
    hongXiPingZhangDmg, ///< What the siphon barrier has absorbed.
    fenJian,            ///< Rare swords.
    fenQiang,           ///< The bleed of rare spears.
    fenGong,            ///< Rare bows.
    zhenShangGongJi,    ///< True damage, which no summary shows.
    count
};

class Statistics {
public:
    Long operator[](Statistic source) const { return totals_[static_cast<std::size_t>(source)]; }
    void add(Statistic source, Long amount) { totals_[static_cast<std::size_t>(source)] += amount; }

    /// A line for each spell and for the plain hits, unless its total is 0.
    std::string summary() const;
    /// The damage statistics of a world boss: the same, followed by the pets and the traits.
    std::string shangHaiTongJi() const;

private:
    std::string linesThrough(Statistic last) const;

    std::array<MaskedLong, static_cast<std::size_t>(Statistic::count)> totals_;
};

} // namespace morvane
