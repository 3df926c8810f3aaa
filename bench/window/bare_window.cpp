// The least that a Qt Quick window costs while nothing moves: one line of text, drawn as the game draws.
// measure.py idles it beside the game, off to its right, so that the game's figure can be read against what
// Qt itself takes.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv) {
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QQuickWindow::setSceneGraphBackend("software");
    const QGuiApplication app(argc, argv);
    QQmlApplicationEngine qml;
    qml.loadData(R"(
        import QtQuick
        Window { x: 600; width: 450; height: 800; visible: true; Text { text: "一行字" } }
    )");
    return QGuiApplication::exec();
}
