// Plays the game in its window as a child would, at random, while time passes, mishaps befall it and it is
// closed and started again. The seed decides everything, so a failure can be repeated.
#pragma once

#include "support/soak/curiosity.h"
#include "support/soak/referee.h"
#include "support/soak/screen_moves.h"
#include "support/soak/stages.h"

#include <deque>

namespace morvane {

class RandomTapper {
public:
    explicit RandomTapper(std::uint64_t seed);
    RandomTapper(const RandomTapper&) = delete;
    RandomTapper& operator=(const RandomTapper&) = delete;
    ~RandomTapper();

    /// Makes so many taps on controls in a game of its own, with a service or without a network. It stops
    /// when the test has failed.
    void play(Stage stage, TestService* service, int taps);

    const Reach& reach() const { return reach_; }
    /// The last moves, for the report of a failure.
    std::string trail() const;

private:
    void begin(Stage stage, TestService* service);
    void takeTurn();
    void moveOnScreen();
    void awaitAControl();
    void findTheWayHome();
    void restart();
    void make(const Move& move);
    void wait(double seconds);
    bool oneIn(int times) { return chance_.range(0, times) == 0; }
    bool ended();

    SeededRandom chance_;
    Curiosity forTaps_{chance_}, forOtherMoves_{chance_}, inPlay_{chance_}, whileClosed_{chance_};
    Reach reach_;
    std::vector<std::string> texts_;
    std::deque<std::string> trail_;
    int taps_ = 0;
    std::optional<PlayDriver> game_;
    std::optional<Referee> referee_;
};

} // namespace morvane
