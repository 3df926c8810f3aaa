// All that QML can do with the game, as the singleton `Game`: look at a widget and run a handler.
#pragma once

#include "shell/widget_view.h"

#include <QHash>
#include <QQmlEngine>

namespace morvane {

class Game;

class Bridge : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Game)
    QML_SINGLETON

public:
    explicit Bridge(Game& game) : game_(game) {}
    static Bridge* create(QQmlEngine* qml, QJSEngine* /*scripts*/);
    /// Becomes the singleton of `qml`, which it must outlive.
    void attachTo(QQmlEngine& qml);

    /// An unknown name is a warning. It gives a blank widget, as the empty name does.
    Q_INVOKABLE morvane::WidgetView* widget(const QString& name);
    /// Runs one handler, or a list of them in order.
    Q_INVOKABLE void tap(const QVariant& action, int argument = 0);

    /// Brings the screen up to date with the widgets.
    void sync();

signals:
    void tapped();
    /// Every view is up to date.
    void synced();

private:
    Game& game_;
    QHash<QString, WidgetView*> viewsByName_;
    std::vector<WidgetView*> views_;
};

} // namespace morvane
