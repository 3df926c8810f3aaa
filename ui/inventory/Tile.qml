import QtQuick
import QtQuick.Layouts
import Morvane

// A row as a small upright card, for a grid of recipes or materials.
Tap {
    id: tile

    required property var row

    Layout.fillWidth: true
    implicitWidth: Theme.touch
    implicitHeight: column.implicitHeight + Theme.margin
    label: row.title
    argument: row.argument

    Rectangle { anchors.fill: parent; radius: Theme.innerRadius; color: tile.pressed ? Theme.line : Theme.raised }
    Column {
        id: column

        anchors.centerIn: parent
        width: parent.width - 4
        spacing: 2

        ItemCell { anchors.horizontalCenter: parent.horizontalCenter; sprite: tile.row.sprite; quality: tile.row.style }
        Label { width: parent.width; text: tile.row.title; size: Theme.small; centered: true; fit: true }
        Label {
            width: parent.width
            visible: text !== ""
            text: tile.row.detail
            size: Theme.small
            color: Theme.gold
            centered: true
            fit: true
        }
    }
}
