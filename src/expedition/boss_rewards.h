// What an expedition boss pays. It pays in full at every win, so again after each rebirth.
#pragma once

#include "platform/random.h"

namespace morvane {

class Duel;

/// Pays into the live record, whatever room the backpack has, and tells of it in the duel's log.
void payBossReward(int area, Random& random, Duel& duel);

} // namespace morvane
