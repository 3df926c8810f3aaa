/*
 * Works out a dungeon's title, its daily entries and what keeps the player from entering, all from
 * the current record.
 */
#include "towers/dungeons/dungeons.h"

#include "platform/text.h"
#include "rules/items/containers.h"
#include "state/lv_limit_controller.h"
#include "state/player_manager.h"
#include "towers/dungeons/stage_rewards.h"

namespace morvane {

std::string Dungeon::title() const {
    return formatted("{0}({1})", name(), nanDu());
}

Long Dungeon::dailyEntries() const {
    // With an extra of 1 the forest allows 3 entries and the others 2.
    return player().zhuanSheng.zhuanShengTeShuFuBenExt + (kind == Kind::forest ? 2 : 1);
}

bool Dungeon::realmReached() const {
    return passesLevelGate(firstRealm);
}

std::string Dungeon::obstacle() const {
    // The realm comes first, so a barred player is not asked to clear the backpack for nothing.
    if (!realmReached()) return formatted("{0}({1}级)开放{2}", realmName, firstRealm, title());
    // The backpack must have one free place more than the text asks for.
    const std::size_t pieces = piecesOfFullRun(*this);
    if (pieces > 0 && !backpackHasRoomFor(pieces + 1)) return formatted("请至少预留背包{0}格", pieces);
    return {};
}

} // namespace morvane
