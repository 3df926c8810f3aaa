import QtQuick
import Morvane

// The pet item whose number is the `argument`, with its count. A tap shows its details.
Tap {
    id: item

    property string quality: "稀有"

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    action: "ChongWu.seeCaiLiao"

    ItemCell {
        anchors.fill: parent
        sprite: Game.widget("ChongWu.itemImages[" + item.argument + "]").sprite
        count: Game.widget("ChongWu.caiLiaoText[" + item.argument + "]").text
        quality: item.quality
    }
}
