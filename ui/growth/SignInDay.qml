import QtQuick
import QtQuick.Layouts
import Morvane

// One day of the sign-in cycle, ticked once it is claimed. Not a Rectangle: RoundedBox says why.
RoundedBox {
    id: day

    required property var row
    readonly property bool extra: row.style === "extra"

    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: Theme.innerRadius
    color: row.marked ? Theme.ink : extra ? Qt.tint(Theme.card, Qt.alpha(Theme.gold, 0.16)) : Theme.card
    borderColor: row.marked ? Qt.alpha(Theme.good, 0.6) : extra ? Theme.gold : Theme.line

    Label { y: 3; width: parent.width; text: day.row.title; size: Theme.tiny; color: day.extra ? Theme.gold : Theme.dim; centered: true }
    Item {
        anchors.fill: parent
        anchors.topMargin: 15

        Sprite {
            anchors.centerIn: parent
            opacity: day.row.marked ? 0.25 : 1
            path: day.row.sprite
            size: Math.min(parent.height - 6, day.extra ? 46 : 34)
        }
        Label { anchors.centerIn: parent; text: day.row.note; size: Theme.huge; font.bold: true }
        Label {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 3
            visible: !day.row.marked
            text: day.row.detail
            size: Theme.tiny
            outlined: true
        }
    }
}
