// Watches a game that is played at random. It sees every handler that the screens run, and fails the test
// when the record is unsound or the player loses something without having been shown it.
#pragma once

#include "support/soak/record_checks.h"
#include "support/window/play_driver.h"

#include <set>

namespace morvane {

/// How often each handler that the game exposes has been run from the screen.
using Reach = std::map<std::string, int>;

class Referee {
public:
    Referee(PlayDriver& game, Reach& reach) : game_(game), reach_(reach) {}

    /// After every move.
    void check();
    /// Closes the game, and expects to find its record on the disk.
    void closeGame();
    /// Before the first move in a game that has just been launched.
    void gameLaunched();

private:
    void watchNewHandlers();
    void judgeLosses(std::string_view handler);
    bool onShow(const std::string& caption);
    void readLog();

    PlayDriver& game_;
    Reach& reach_;
    std::set<std::string> watched_;
    Belongings belongings_;
    int checks_ = 0;
    bool downloaded_ = false; ///< A cloud save has replaced the file, on purpose.
};

} // namespace morvane
