// The small window in which a second copy of the game, started on the data folder of a running one, says so
// before it leaves: one started from a desktop has no terminal to say it on.
#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace morvane {

class AlreadyRunningNotice {
public:
    /// Opens the window with `message`. A QGuiApplication must exist.
    explicit AlreadyRunningNotice(const QString& message);

    QQuickWindow& window() { return *window_; }
    /// Returns when the player has closed the window.
    void run();

private:
    QQmlEngine qml_;
    std::unique_ptr<QQuickWindow> window_;
};

/// Whether there is a screen that a player looks at, to show the window on.
bool hasDisplay();

} // namespace morvane
