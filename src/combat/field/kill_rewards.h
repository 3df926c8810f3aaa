// What the monsters of the world map drop, and the tally of it for the next result panel. Fights, sweeps
// and offline fights share one tally.
#pragma once

#include "platform/masked.h"
#include "platform/random.h"
#include "platform/widgets.h"
#include "rules/stocks.h"

#include <map>
#include <string>

namespace morvane {

/// What one offline fight, or one payout of a sweep, is worth.
inline constexpr int killsPerBatch = 100;

class KillRewards {
public:
    /// Pays into the live record. Only a single kill is written to the log.
    void pay(Random& random, int area, int kills, TextLog& log);
    /// Lists what has been paid since the last report.
    std::string takeReport();

private:
    std::map<Stock, MaskedLong> tally_;
};

} // namespace morvane
