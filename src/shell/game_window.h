// The window that shows a game: the QML screens and their bridge to the widgets.
#pragma once

#include "shell/bridge.h"

#include <QQuickWindow>

#include <memory>

namespace morvane {

class GameWindow {
public:
    /// Opens the window. The game must outlive it.
    explicit GameWindow(Game& game);

    QQuickWindow& window() { return *window_; }
    Bridge& bridge() { return bridge_; }
    void sync() { bridge_.sync(); }

private:
    Bridge bridge_;
    QQmlEngine qml_;
    std::unique_ptr<QQuickWindow> window_;
};

} // namespace morvane
