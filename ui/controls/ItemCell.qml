import QtQuick
import Morvane

// An item's picture in the frame of its `quality`, with a `badge` over its top and a `count` beneath it. The
// count takes as many lines of the width as its digits need, so that a 15-digit count stays whole and the
// item stays seen; a cell in a grid is as much taller as its count needs. Its digits are shared out evenly
// among those lines, so that none is left with a digit or two alone.
Item {
    id: cell

    property string sprite
    property string quality
    property string count
    property string badge
    property bool selected: false
    property int size: 48
    // How far the count reaches below the frame; 0 without one.
    readonly property real countHeight: count !== "" ? countText.height + 1 : 0
    // The count as it is drawn: in lines of at most as many digits as the width holds, all but one alike.
    readonly property string laidOutCount: {
        const perLine = Math.max(1, Math.floor(width / digit.advanceWidth));
        if (count.length <= perLine || !/^[0-9]+$/.test(count)) return count;
        const each = Math.ceil(count.length / Math.ceil(count.length / perLine));
        let lines = [];
        for (let at = 0; at < count.length; at += each) lines.push(count.slice(at, at + each));
        return lines.join("<br>");
    }

    implicitWidth: size
    implicitHeight: size + countHeight

    // Not a Rectangle: RoundedBox says why.
    RoundedBox {
        id: frame

        width: cell.width
        height: cell.height - cell.countHeight
        radius: Theme.innerRadius
        color: cell.sprite && cell.quality ? Qt.tint(Theme.ink, Qt.alpha(Theme.quality(cell.quality), 0.18)) : Theme.ink
        borderColor: cell.selected ? Theme.gold : cell.sprite ? Theme.quality(cell.quality) : Theme.raised
        borderWidth: cell.selected ? 2 : 1

        Sprite { anchors.fill: parent; anchors.margins: 4; path: cell.sprite }
        // A short figure over the picture's top, on a plate that keeps it readable; it may take the whole width
        // of a small cell.
        Loader {
            width: frame.width - 1
            active: cell.badge !== ""
            sourceComponent: Label {
                horizontalAlignment: Text.AlignRight
                text: cell.badge
                size: Theme.tiny
                color: Theme.gold
                wrapMode: Text.WrapAnywhere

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
        }
    }
    TextMetrics { id: digit; font: countText.font; text: "0" }
    Label {
        id: countText

        y: frame.height + 1
        width: cell.width
        visible: cell.count !== ""
        text: cell.laidOutCount
        size: Theme.tiny
        centered: true
        wrapMode: Text.WrapAnywhere
        // Lines of digits alone may stand closer. Judged by the text, not by lineCount, which the height of a
        // line would feed back into.
        lineHeight: cell.laidOutCount.includes("<br>") ? 0.85 : 1
    }
}
