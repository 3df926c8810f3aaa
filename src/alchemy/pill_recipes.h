// The furnace's 52 recipes: one for each tier in which a kind of pill exists. Cost and gates go by the tier.
#pragma once

#include "rules/items/pills.h"
#include "rules/stocks.h"

#include <optional>
#include <vector>

namespace morvane {

struct PillRecipe {
    int tier;
    PillKind kind;

    /// Tier × 1000 + kind, the kinds counting from 1 in the catalogue's order.
    int code() const { return tier * 1000 + static_cast<int>(kind) + 1; }
    /// "攻击力+4"
    std::string effect() const;
    /// The name, the effect, and how many such pills the character may eat.
    std::string description() const;
};

std::vector<PillRecipe> pillRecipesOf(int tier);
std::optional<PillRecipe> findPillRecipe(int code);

std::vector<Amount> brewCost(int tier, Long count);
/// Why the character may not brew a tier yet; empty when it may.
std::string brewRefusal(int tier);
/// What the lock on the brew buttons names while that refusal stands: the rebirth or the rank that is
/// missing first; empty when there is none.
std::string brewLock(int tier);

} // namespace morvane
