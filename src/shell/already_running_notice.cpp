/*
 * Shows one message in a QML window and blocks in an event loop of its own until that window is
 * hidden.
 */
#include "shell/already_running_notice.h"

#include "shell/sprites.h"

#include <QEventLoop>
#include <QQmlComponent>

#include <cstdlib>
#include <stdexcept>

namespace morvane {

AlreadyRunningNotice::AlreadyRunningNotice(const QString& message) {
    // Qt takes the backend only before the first QQuickWindow is made, so this comes ahead of the
    // component.
    if (QQuickWindow::sceneGraphBackend() != u"software") QQuickWindow::setSceneGraphBackend("software");
    qml_.addImportPath("qrc:/");
    QQmlComponent notice(&qml_, QUrl("qrc:/Morvane/AlreadyRunning.qml"));
    window_.reset(qobject_cast<QQuickWindow*>(notice.createWithInitialProperties({{"message", message}})));
    if (!window_) throw std::runtime_error(notice.errorString().toStdString());
    window_->setIcon(QPixmap::fromImage(spriteImage("图标/游戏", {96, 96}).get()));
    window_->show();
}

void AlreadyRunningNotice::run() {
    QEventLoop loop;
    QObject::connect(window_.get(), &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible) loop.quit();
    });
    // A window hidden already would send no further change, and the loop would never end.
    if (window_->isVisible()) loop.exec();
}

bool hasDisplay() {
    // One variable is enough, but one set to an empty string counts as unset.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(variable); value && *value) return true;
    return false;
}

} // namespace morvane
