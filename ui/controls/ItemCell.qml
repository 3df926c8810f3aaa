import QtQuick
import Morvane

// An item's picture in the frame of its `quality`, with a `count` below and a `badge` above.
Rectangle {
    id: cell

    property string sprite
    property string quality
    property string count
    property string badge
    property bool selected: false
    property int size: 48

    implicitWidth: size
    implicitHeight: size
    radius: 8
    color: sprite && quality ? Qt.tint(Theme.ink, Qt.alpha(Theme.quality(quality), 0.18)) : Theme.ink
    border.color: selected ? Theme.gold : sprite ? Theme.quality(quality) : Theme.raised
    border.width: selected ? 2 : 1

    component Corner: Label {
        anchors.right: parent.right
        width: parent.width - 4
        anchors.rightMargin: 3
        visible: text !== ""
        horizontalAlignment: Text.AlignRight
        style: Text.Outline
        styleColor: Theme.ink
        size: Theme.tiny
        fit: true

        // A plate keeps the figure readable over the picture.
        Rectangle {
            anchors.right: parent.right
            anchors.rightMargin: -1
            anchors.verticalCenter: parent.verticalCenter
            z: -1
            width: parent.contentWidth + 2
            height: Theme.tiny
            radius: 3
            color: Qt.alpha(Theme.ink, 0.85)
        }
    }

    Sprite { anchors.fill: parent; anchors.margins: 4; path: cell.sprite }
    Corner { anchors.top: parent.top; text: cell.badge; color: Theme.gold }
    Corner { anchors.bottom: parent.bottom; text: cell.count }
}
