import QtQuick
import QtQuick.Layouts
import Morvane

// The player's own line under a board, the game's label `name`, above any children. Until the game has it,
// `fallback` stands in its place.
Card {
    id: place

    property string name
    property string fallback: "尚未取得榜单"

    padding: Theme.gap
    border.color: Theme.deepGold

    Label {
        Layout.fillWidth: true
        text: Game.widget(place.name).text || place.fallback
        color: Theme.gold
        fit: true
    }
}
