// Runs a game in its window: drives the frames and passes on what happens to the app.
#pragma once

#include "shell/game_window.h"

#include <QTimer>

namespace morvane {

class Host {
public:
    explicit Host(Game& game);

    /// Returns when the window is closed, the game quits or a signal ends the process; the game is then
    /// saved.
    int run();

private:
    void frame();
    void quicken();
    void changeState(Qt::ApplicationState state);

    Game& game_;
    GameWindow window_;
    QTimer frames_;
    int quickFramesLeft_ = 0;
    bool keepingScreenAwake_ = false;
};

} // namespace morvane
