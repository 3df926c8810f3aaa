// What has to hold of the live record, whatever the player has done. A breach fails the test.
#pragma once

#include "state/records.h"

#include <map>
#include <string>
#include <vector>

namespace morvane {

/// No stock, stack or experience is below zero.
void expectNothingOverdrawn();
/// The live record would be written, accepted and read back as it is.
void expectRoundTrip();

/// A count of the player's items and pets, wherever they are kept.
class Belongings {
public:
    struct Loss {
        std::string caption; ///< As its detail view names it: "暗剑-雷影+20" or "Lv.3\n刺客兔".
        std::string type;    ///< The item's type; "" for a pet.
    };

    Belongings() = default;
    explicit Belongings(const Data::PlayerSaveData& save);

    /// What there is less of in `later`. Moving, merging, enhancing and feeding lose nothing.
    std::vector<Loss> lostBy(const Belongings& later) const;

private:
    struct Kind {
        std::string type;
        Long count = 0;
        std::map<Long, Long> countByLevel;
    };

    void add(const std::string& name, const std::string& type, Long level, Long count);

    std::map<std::string, Kind> kinds_;
};

} // namespace morvane
