import QtQuick
import Morvane

// The ten places of a board, the first three with their medals.
Rows {
    id: places

    spacing: 4

    delegate: Rectangle {
        id: place

        required property var row
        required property int index
        readonly property bool filled: row.title !== ""
        readonly property bool medalled: filled && index < 3
        readonly property color metal: medalled ? [Theme.gold, Theme.silver, Theme.bronze][index] : Theme.raised

        width: places.width
        height: Math.max(Math.floor((places.height - 9 * places.spacing) / 10), line.implicitHeight + 6, 32)
        radius: Theme.innerRadius
        color: medalled ? Qt.tint(Theme.card, Qt.alpha(metal, 0.1)) : Theme.card
        border.color: medalled ? Qt.darker(metal, 1.6) : Theme.raised

        Rectangle {
            id: medal

            anchors.verticalCenter: parent.verticalCenter
            x: 6
            width: 24
            height: 24
            radius: 12
            color: place.metal

            Label {
                anchors.centerIn: parent
                text: place.index + 1
                size: Theme.small
                color: place.medalled ? Theme.ink : Theme.dim
            }
        }
        // A forged row may hold a text of any length.
        Label {
            id: line

            anchors.verticalCenter: parent.verticalCenter
            x: medal.x + medal.width + Theme.gap
            width: parent.width - x - Theme.gap
            text: place.filled ? place.row.title : "虚位以待"
            color: place.filled ? Theme.text : Theme.faint
            size: places.width < 400 ? Theme.tiny : Theme.small
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
