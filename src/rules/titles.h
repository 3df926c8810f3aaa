// The six titles. The save holds the worn one as its whole display text, which fixes its tier until it is
// equipped again; a text that differs in any character has no effect.
#pragma once

#include "platform/numbers.h"

#include <array>
#include <string>
#include <string_view>

namespace morvane {

/// In the order of their achievement slots.
enum class Title {
    abyssConqueror,   ///< Adds to the experience rate.
    vanguardKnights,  ///< Adds to the experience rate.
    demonHunter,      ///< Adds to the rate of all stats. It has no tiers.
    crimsonDestroyer, ///< Relieves the corrosion of the crimson areas.
    towerAdept,       ///< Multiplies the Endless tower's fragments.
    weaponExpert,     ///< Multiplies the character's hits.
};

inline constexpr int titleTierCount = 3;

struct TitleInfo {
    Title title;
    std::string_view name, colour;
    bool tiered;
    /// By tier; entry 0 holds while the title is not worn.
    std::array<float, titleTierCount + 1> effects;
};

inline constexpr std::array<TitleInfo, 6> titleTable{{
    {Title::abyssConqueror, "深渊伯爵征服者", "#CA3E80", true, {0, 0.08f, 0.16f, 0.24f}},
    {Title::vanguardKnights, "先锋骑士团", "#8B28B4", true, {0, 0.04f, 0.08f, 0.12f}},
    {Title::demonHunter, "恶魔猎人", "#FFB4B4", false, {0, 0.2f, 0.2f, 0.2f}},
    {Title::crimsonDestroyer, "猩红破坏者", "red", true, {0, 0.2f, 0.4f, 0.6f}},
    {Title::towerAdept, "魔塔适能者", "#C4FF00", true, {1, 1.2f, 1.4f, 1.6f}},
    {Title::weaponExpert, "武器专家", "#00D3FF", true, {1, 1.2f, 1.4f, 1.6f}},
}};

/// The title's index in `chengJiu.list` and `chengJiu.cnt`.
constexpr std::size_t achievementSlot(Title title) {
    return static_cast<std::size_t>(title);
}

constexpr const TitleInfo& infoOf(Title title) {
    return titleTable.at(achievementSlot(title));
}

/// The achievement counter that a feat of each tier sets.
inline constexpr std::array<Long, titleTierCount> titleTierCounters{1, 2, 5};

/// The tier, 1 to 3, that an achievement counter has earned.
constexpr int titleTierFor(Long counter) {
    if (counter >= titleTierCounters[2]) return 3;
    return counter >= titleTierCounters[1] ? 2 : 1;
}

/// The text of `chengHao` for a tier from 1 to 3: "<color=red>[(2阶)猩红破坏者]</color>".
const std::string& titleText(Title title, int tier);
/// The tier at which the character wears a title: 0 when not at all, and 1 for the title without tiers.
int wornTier(Title title);
/// The title's effect as it is worn now: without it, 0 for a rate and 1 for a factor.
float titleEffect(Title title);

/// Sets a title's achievement flag, and raises its counter to `counter` when it is lower.
void earnTitle(Title title, Long counter = 0);
/// The same for a feat that is worth a tier, 1 to 3.
void earnTitleTier(Title title, int tier);

} // namespace morvane
