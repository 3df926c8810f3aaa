import QtQuick
import Morvane

// A framed landscape that darkens toward its foot, so that words can stand there.
Item {
    id: vista

    property alias path: picture.path
    property color frame: Theme.deepGold

    Sprite { id: picture; anchors.fill: parent; anchors.margins: 1; cover: true }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.min(parent.height, 130)
        radius: 4
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0) }
            GradientStop { position: 0.55; color: Qt.alpha(Theme.ink, 0.75) }
            GradientStop { position: 1; color: Qt.alpha(Theme.ink, 0.92) }
        }
    }
    Rectangle { anchors.fill: parent; radius: 4; color: "transparent"; border.color: vista.frame }
}
