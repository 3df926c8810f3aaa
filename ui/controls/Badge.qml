import QtQuick
import Morvane

// A few words on a dark pill, to stand on a picture where a Chip would not be readable.
Rectangle {
    id: badge

    property alias text: label.text
    property color tone: Theme.gold

    width: Math.ceil(label.implicitWidth) + 14
    height: 20
    radius: 10
    color: Qt.alpha(Theme.ink, 0.85)
    border.color: tone

    Label { id: label; anchors.centerIn: parent; size: Theme.tiny; color: badge.tone }
}
