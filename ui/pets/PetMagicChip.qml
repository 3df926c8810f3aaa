import QtQuick
import QtQuick.Layouts
import Morvane

// A magic's line. A tap explains it.
Tap {
    id: chip

    Layout.fillWidth: true
    Layout.preferredWidth: 1 // Equal columns.
    implicitHeight: Theme.touch

    Rectangle { anchors.fill: parent; radius: Theme.innerRadius; color: chip.pressed ? Theme.line : Qt.alpha(Theme.ink, 0.6) }
    Label {
        anchors.fill: parent
        anchors.margins: 4
        text: chip.label
        size: Theme.small
        centered: true
        fit: true
    }
}
