/*
 * Loads the notice with its texts and blocks in run() until the window is hidden; hasDisplay()
 * reads only the environment, so it can be asked before a QGuiApplication exists.
 */
#include "shell/leaving_notice.h"

#include "shell/sprites.h"

#include <QEventLoop>
#include <QQmlComponent>

#include <stdexcept>

namespace morvane {

LeavingNotice::LeavingNotice(const Texts& texts) {
    if (QQuickWindow::sceneGraphBackend() != u"software") QQuickWindow::setSceneGraphBackend("software");
    qml_.addImportPath("qrc:/");
    QQmlComponent notice(&qml_, QUrl("qrc:/Morvane/Leaving.qml"));
    // The cast gives null both when the QML fails to load and when its root is no window.
    window_.reset(qobject_cast<QQuickWindow*>(notice.createWithInitialProperties(
        {{"title", texts.title}, {"message", texts.message}, {"advice", texts.advice}})));
    if (!window_) throw std::runtime_error(notice.errorString().toStdString());
    window_->setIcon(QPixmap::fromImage(spriteImage("图标/游戏", {96, 96}).get()));
    window_->show();
}

void LeavingNotice::run() {
    QEventLoop loop;
    QObject::connect(window_.get(), &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible) loop.quit();
    });
    // Were the window hidden already, no change would come to end the loop.
    if (window_->isVisible()) loop.exec();
}

// A window that nobody can see would wait for ever to be closed.
bool hasDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Tested first, so "offscreen" gives false even with DISPLAY set to ":0". Only the start is
    // compared, since options may follow the name after a colon.
    if (platform.startsWith("offscreen") || platform.startsWith("minimal")) return false;
    return !platform.isEmpty() || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace morvane
