#include "shell/game_window.h"

#include <QQmlComponent>

#include <stdexcept>

namespace morvane {

GameWindow::GameWindow(Game& game) : bridge_(game) {
    // The software renderer repaints only what changed, starts sooner and needs no GPU.
    if (QQuickWindow::sceneGraphBackend() != u"software") QQuickWindow::setSceneGraphBackend("software");
    bridge_.attachTo(qml_);
    qml_.addImportPath("qrc:/");

    QQmlComponent app(&qml_, QUrl("qrc:/Morvane/App.qml"));
    window_.reset(qobject_cast<QQuickWindow*>(app.create()));
    if (!window_) throw std::runtime_error(app.errorString().toStdString());
    sync();
    window_->show();
}

} // namespace morvane
