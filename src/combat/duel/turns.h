// The two turns of one step of a duel. Each lets its side wait, and plays one action when that is due.
#pragma once

namespace morvane {

class Duel;

/// Both say whether the side's action was due, which is when the duel has changed.
bool playerFightLogic(Duel& duel, float seconds);
bool monsterFightLogic(Duel& duel, float seconds);

} // namespace morvane
