#include "attributes/blessing_note.h"

#include "attributes/bonuses.h"
#include "platform/text.h"
#include "rules/tables.h"
#include "state/player_manager.h"

namespace morvane {
namespace {

/// What a blessing adds, in the words of the tower's offers. Each blessing raises one kind of stat.
struct BlessingWords {
    Long BlessingBonus::*amount;
    std::string_view effect;
};

constexpr std::array<BlessingWords, 4> blessingWords{{
    {&BlessingBonus::health, "生命值上限+{0}"},
    {&BlessingBonus::attack, "攻击力+{0}"},
    {&BlessingBonus::defence, "防御力+{0}"},
    {&BlessingBonus::bases, "三维基数+{0}"},
}};

std::string effectOf(const BlessingBonus& blessing) {
    for (const BlessingWords& words : blessingWords)
        if (const Long amount = blessing.*words.amount; amount != 0)
            return formatted(fmt::runtime(words.effect), amount);
    return {};
}

} // namespace

std::string blessingNote(const Data::PlayerSaveData& save, DateTime today) {
    const BlessingBonus* blessing = entryNumbered(blessingBonuses, save.moTa.ciFuBuff);
    if (!blessing) return {};
    // The amount counts before the percentages, which is why the figures grow by more than it.
    if (isLaterDay(save.moTa.passRefreshTime, today))
        return formatted("含往日星界赐福：{0}（计入加成前）\n进入魔塔时清除", effectOf(*blessing));
    return formatted("含今日星界赐福：{0}（计入加成前）", effectOf(*blessing));
}

void showBlessingNote(Label& note, DateTime today) {
    note.set(blessingNote(player(), today));
    note.setVisible(!note.text().empty());
}

} // namespace morvane
