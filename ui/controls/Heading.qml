import QtQuick
import QtQuick.Layouts
import Morvane

// The title of a card or a section, after a small gold diamond.
Label {
    Layout.fillWidth: true
    leftPadding: 15
    color: Theme.gold
    fit: true

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: 2
        width: 6
        height: 6
        rotation: 45
        antialiasing: true
        color: Theme.gold
    }
}
