/*
 * Composes every title text once and recognises the worn title by comparing the live record's text
 * with them. `titleEffect` builds on that: the tier found picks the effect. Earning a title only
 * marks the achievement and does not put the title on.
 */
#include "rules/titles.h"

#include "platform/text.h"
#include "rules/tables.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

using TierTexts = std::array<std::string, titleTierCount>;

std::string composed(const TitleInfo& info, std::size_t tier) {
    // A title without tiers gets the same text three times, so `wornTier` stops at the first and
    // reports 1.
    const std::string tierMark = info.tiered ? formatted("({0}阶)", tier) : "";
    return coloured(formatted("[{0}{1}]", tierMark, info.name), info.colour);
}

std::array<TierTexts, titleTable.size()> allTexts() {
    std::array<TierTexts, titleTable.size()> texts;
    for (const TitleInfo& info : titleTable)
        for (std::size_t tier = 1; tier <= titleTierCount; ++tier)
            texts[achievementSlot(info.title)][tier - 1] = composed(info, tier);
    return texts;
}

} // namespace

const std::string& titleText(Title title, int tier) {
    static const auto texts = allTexts();
    // `nth` counts from 1 and throws for a tier of 0, so do not pass on the result of `wornTier`
    // unchecked.
    return nth(texts.at(achievementSlot(title)), tier);
}

int wornTier(Title title) {
    for (int tier = 1; tier <= titleTierCount; ++tier)
        if (player().chengHao == titleText(title, tier)) return tier;
    return 0;
}

float titleEffect(Title title) {
    return infoOf(title).effects.at(static_cast<std::size_t>(wornTier(title)));
}

void earnTitle(Title title, Long counter) {
    Data::ChengJiu& achievements = player().chengJiu;
    const std::size_t slot = achievementSlot(title);
    achievements.list[slot] = true;
    // The counter only rises: earning tier 1 again after tier 3 leaves it at 5.
    if (achievements.cnt[slot] < counter) achievements.cnt[slot] = counter;
}

void earnTitleTier(Title title, int tier) {
    // The tier is turned into its counter first: tier 3 stores 5, which `titleTierFor` reads back
    // as 3.
    earnTitle(title, nth(titleTierCounters, tier));
}

} // namespace morvane
