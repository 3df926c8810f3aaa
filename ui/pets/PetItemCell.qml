import QtQuick
import Morvane

// The pet item whose number is the `argument`, with its count beneath: a count of 15 digits is wider than a
// cell, so the column takes the count's width, or the `columnWidth` that cells beside it share.
Tap {
    id: item

    property string quality: "稀有"
    readonly property int countWidth: Math.ceil(count.implicitWidth)
    property int columnWidth: countWidth

    implicitWidth: Math.max(Theme.touch, columnWidth)
    implicitHeight: cell.height + 2 + count.height
    action: "ChongWu.seeCaiLiao"

    ItemCell {
        id: cell

        anchors.horizontalCenter: parent.horizontalCenter
        size: Theme.touch
        sprite: Game.widget("ChongWu.itemImages[" + item.argument + "]").sprite
        quality: item.quality
        selected: item.pressed
    }
    Label {
        id: count

        y: cell.height + 2
        width: item.width
        text: Game.widget("ChongWu.caiLiaoText[" + item.argument + "]").text
        size: Theme.small
        color: Theme.gold
        centered: true
        fit: true
    }
}
