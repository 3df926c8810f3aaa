import QtQuick
import QtQuick.Layouts
import Morvane

// The way into a feature: its emblem, the sprite "图标/<label>", above its name.
Tap {
    id: entry

    Layout.fillWidth: true
    implicitWidth: 48
    implicitHeight: 62

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 44
        height: 44
        radius: 14
        color: entry.pressed ? Theme.line : Theme.raised
        border.color: Theme.line

        Sprite { anchors.centerIn: parent; path: "图标/" + entry.label; size: 34 }
    }
    Label {
        anchors.bottom: parent.bottom
        width: parent.width
        text: entry.label
        size: Theme.small
        centered: true
        fit: true
    }
}
