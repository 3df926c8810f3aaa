import QtQuick
import QtQuick.Layouts
import Morvane

// One of a few things to choose from: its picture over its `label`.
Tap {
    id: tile

    property string icon
    property bool selected: false

    Layout.fillWidth: true
    implicitWidth: Theme.touch
    implicitHeight: 64

    Plate {
        anchors.fill: parent
        lit: tile.selected || tile.pressed
        marked: tile.selected
        border.width: tile.selected ? 2 : 1
    }
    Sprite { anchors.fill: parent; anchors.margins: 6; anchors.bottomMargin: 24; path: tile.icon }
    Label {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        x: 3
        width: parent.width - 2 * x
        text: tile.label
        size: Theme.small
        color: tile.selected ? Theme.gold : Theme.text
        centered: true
        fit: true
    }
}
