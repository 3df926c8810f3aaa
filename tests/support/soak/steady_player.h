// Plays sensibly, one visit a day, with nothing but taps on the screen and absences in between.
#pragma once

#include "support/window/play_driver.h"

namespace morvane {

class SteadyPlayer {
public:
    explicit SteadyPlayer(PlayDriver& game) : game_(game) {}

    /// Lives until `done` holds, but for `mostDays` at the most. Returns the days that it took.
    int liveUntil(const std::function<bool()>& done, int mostDays);
    void beReborn();

private:
    void spendAnEvening();
    void signIn();
    void breakThrough();
    void craft();
    void unpack();
    void study();
    void raiseThePet();
    void fightInTheNewestArea();
    void goOnExpedition();
    void climbTheTower();

    /// Goes home, and from there to a page. False when the page is not open to the character yet.
    bool visit(std::string_view entry);
    void goHome();
    bool tapIfOffered(std::string_view action, std::optional<int> argument = std::nullopt);
    /// Plays until the fight is decided or asks for a choice.
    void watchTheFight();

    PlayDriver& game_;
};

} // namespace morvane
