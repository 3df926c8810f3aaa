#include "pets/pet_levels.h"

namespace morvane {
namespace {

struct Decade {
    Long perLevel, offset;
};

constexpr std::array<Decade, 5> firstDecades{
    {{200, 200}, {300, -700}, {400, -2600}, {600, -7400}, {900, -19100}}};

} // namespace

// From level 50 on, the need rises only once in ten levels.
Long upLvExp(Long level) {
    if (level >= 50) return (level - 40) / 10 * 10800 + 25900;
    const Decade& decade = firstDecades.at(static_cast<std::size_t>(level / 10));
    return decade.perLevel * level + decade.offset;
}

void levelUp(Data::ChongWuData& pet) {
    for (; pet.Exp >= upLvExp(pet.Lv); ++pet.Lv) pet.Exp -= upLvExp(pet.Lv);
}

Amount releaseRefund(const Data::ChongWuData& pet) {
    return {Stock::normalFeed, pet.allExp / 400};
}

} // namespace morvane
