// What eating a pill and using a book, a pass or the potion do to the live record.
#pragma once

#include "rules/items/items.h"
#include "rules/items/pills.h"

namespace morvane {

/// How many pills of one kind and tier anybody may eat; `chiDanExtCnt` comes on top.
inline constexpr Long basePillLimit = 50;
/// Each realm level above this one raises the limit.
inline constexpr Long lastRealmOfBaseLimit = 30;

/// The value of `chiDanExtCnt` that the realm and the rebirths have earned.
Long earnedPillAllowance();
/// How many pills of one kind and tier the character may eat, by the stored allowance.
Long pillLimit();
/// The record's count of the pills eaten of a stack's kind and tier. Null for anything but a pill.
MaskedLong* pillsEaten(const Data::WuPinData& stack);
/// Eats as much of a stack as the limit allows, and lowers its count. False when the limit was reached
/// already.
bool eatPills(Data::WuPinData& stack);

struct UseOutcome {
    bool used;
    std::string message;
};

/// Why one of these items would give nothing now, as using it would say; empty when it would give something.
std::string_view useRefusal(const ConsumableInfo& item);
/// Gives the effect of one book, pass or potion. The stack is the caller's to lower.
UseOutcome useOne(const ConsumableInfo& item);

} // namespace morvane
