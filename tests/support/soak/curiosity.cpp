#include "support/soak/curiosity.h"

#include "platform/numbers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace morvane {
namespace {

/// What a move is worth for each tap that lies between.
constexpr float discount = 0.75f;
constexpr int tiringUses = 30;

} // namespace

const Move& Curiosity::choose(std::span<const Move> moves) {
    Names kinds, variants;
    for (const Move& move : moves) kinds.insert(move.kind);
    creditLastChoice(kinds);
    const std::string kind = draw(kinds, kinds_);
    lastChoice_ = &kinds_[kind];
    for (const std::string& other : kinds) ++lastChoice_->beside[other];

    for (const Move& move : moves)
        if (move.kind == kind) variants.insert(move.variant);
    const std::string variant = draw(variants, variants_[kind]);
    return *std::ranges::find_if(
        moves, [&](const Move& move) { return move.kind == kind && move.variant == variant; });
}

void Curiosity::tireOfLastChoice() {
    if (Memory* last = std::exchange(lastChoice_, nullptr)) *last = {.uses = last->uses + tiringUses};
}

float Curiosity::Memory::appeal() const {
    return std::max(1 / f32(1 + uses), promise);
}

// A move gets no credit for what usually stands beside it, as the navigation buttons do beside each other.
// One that often opens nothing, such as a tap on a cell that may be empty, keeps its promise for a while.
void Curiosity::creditLastChoice(const Names& offered) {
    if (!lastChoice_) return;
    float best = 0;
    for (const std::string& kind : offered)
        if (2 * lastChoice_->beside[kind] < lastChoice_->uses) best = std::max(best, kinds_[kind].appeal());
    lastChoice_->promise = std::max(discount * best, 0.85f * lastChoice_->promise);
}

std::string Curiosity::draw(const Names& names, Memories& memories) {
    std::vector<float> sums;
    float total = 0;
    for (const std::string& name : names) {
        const float appeal = memories[name].appeal();
        sums.push_back(total += appeal * appeal);
    }
    const auto place = std::ranges::lower_bound(sums, chance_.range(0.0f, 1.0f) * total) - sums.begin();
    const std::string& name = *std::next(names.begin(), place);
    ++memories[name].uses;
    return name;
}

} // namespace morvane
