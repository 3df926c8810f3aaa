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
    radius: Theme.innerRadius
    color: sprite && quality ? Qt.tint(Theme.ink, Qt.alpha(Theme.quality(quality), 0.18)) : Theme.ink
    border.color: selected ? Theme.gold : sprite ? Theme.quality(quality) : Theme.raised
    border.width: selected ? 2 : 1

    // A figure too long for one line of the smallest size takes a second line, or a third, rather than be cut
    // or run into the next cell: a 15-digit count stays whole.
    component Corner: Label {
        horizontalAlignment: Text.AlignRight
        size: Theme.tiny
        wrapMode: Text.WrapAnywhere
        // Lines of digits alone may stand closer, so that three fit in the smallest cell.
        lineHeight: lineCount > 1 ? 0.85 : 1

        // A plate keeps the figure readable over the picture.
        Rectangle {
            anchors.right: parent.right
            anchors.rightMargin: -1
            anchors.verticalCenter: parent.verticalCenter
            z: -1
            width: parent.contentWidth + 2
            height: parent.lineCount > 1 ? parent.contentHeight : Theme.tiny
            radius: 3
            color: Qt.alpha(Theme.ink, 0.85)
        }
    }

    Sprite { anchors.fill: parent; anchors.margins: 4; path: cell.sprite }
    // A figure may take the whole width of a small cell.
    Loader {
        width: cell.width - 1
        active: cell.badge !== ""
        sourceComponent: Corner { text: cell.badge; color: Theme.gold }
    }
    Loader {
        anchors.bottom: parent.bottom
        width: cell.width - 1
        active: cell.count !== ""
        sourceComponent: Corner { text: cell.count }
    }
}
