// The small window in which a copy of the game that cannot play says why before it leaves: because another
// copy runs on its data folder, or because there is no data folder to play in. One started from a desktop has
// no terminal to say it on.
#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace morvane {

class LeavingNotice {
public:
    struct Texts {
        QString title;   ///< Of the window.
        QString message; ///< Its first line is the news, and the rest says where.
        QString advice;  ///< What the player can do.
    };

    /// Opens the window. A QGuiApplication must exist.
    explicit LeavingNotice(const Texts& texts);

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
