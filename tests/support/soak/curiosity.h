// Chooses among the moves on a screen, by chance but with a liking for those that have rarely been made and
// for those that led to such moves before. That is what takes a random player into the corners of the game.
#pragma once

#include "platform/random.h"

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>

namespace morvane {

struct Move {
    std::string kind;    ///< Such as a handler. The 64 cells of a grid are one kind, and weigh as one button.
    std::string variant; ///< Which one of its kind.
    std::function<void()> make;
};

class Curiosity {
public:
    explicit Curiosity(Random& chance) : chance_(chance) {}

    const Move& choose(std::span<const Move> moves);
    /// Counts the last choice many times over, for a move that is slow or undoes much.
    void tireOfLastChoice();

private:
    struct Memory {
        int uses = 0;
        float promise = 0;                 ///< How appealing the moves were that it brought into view.
        std::map<std::string, int> beside; ///< How often each other move was there already.

        float appeal() const;
    };
    using Memories = std::map<std::string, Memory>;
    using Names = std::set<std::string>;

    void creditLastChoice(const Names& offered);
    std::string draw(const Names& names, Memories& memories);

    Random& chance_;
    Memories kinds_;
    std::map<std::string, Memories> variants_;
    Memory* lastChoice_ = nullptr;
};

} // namespace morvane
