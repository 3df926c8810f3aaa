import QtQuick
import Morvane

// A word or two in a small tinted pill.
Rectangle {
    id: chip

    property string text
    property color tone: Theme.gold

    implicitWidth: Math.ceil(caption.implicitWidth) + 16
    implicitHeight: 20
    radius: 10
    color: Qt.alpha(tone, 0.14)
    border.color: Qt.alpha(tone, 0.5)

    Label { id: caption; anchors.centerIn: parent; text: chip.text; size: Theme.small; color: chip.tone }
}
