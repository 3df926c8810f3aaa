// Runs a game in its window: drives the frames and passes on what happens to the app.
#pragma once

#include "shell/frame_schedule.h"
#include "shell/game_window.h"

#include <QTimer>

namespace morvane {

class Host : public QObject {
public:
    explicit Host(Game& game);

    /// Returns when the window is closed, the game quits or a signal ends the process; the game is then
    /// saved.
    int run();

    /// Takes the steps that fell due while the game slept before the window handles a tap or a key.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void frame();
    void quicken();
    void frameIn(int milliseconds);
    void changeState(Qt::ApplicationState state);

    Game& game_;
    GameWindow window_;
    QTimer frames_;
    FrameSchedule schedule_;
    bool keepingScreenAwake_ = false;
};

} // namespace morvane
