import QtQuick
import QtQuick.Layouts
import Morvane

// The player's own line under a board, the game's label `name`, above any children.
Card {
    id: place

    property string name

    padding: Theme.gap
    border.color: Theme.deepGold

    Label {
        Layout.fillWidth: true
        text: Game.widget(place.name).text || "尚未取得榜单"
        color: Theme.gold
        fit: true
    }
}
