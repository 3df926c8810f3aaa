import QtQuick
import QtQuick.Layouts
import Morvane

// The ten places of a siege board, above the player's own line.
ColumnLayout {
    id: board

    property alias places: places.name
    property string ownLine
    property string order

    spacing: Theme.gap

    BoardPlaces { id: places }
    Card {
        padding: Theme.gap
        spacing: 2
        border.color: Theme.deepGold

        Label {
            Layout.fillWidth: true
            text: Game.widget(board.ownLine).text || "尚未取得榜单"
            color: Theme.gold
            fit: true
        }
        Hint { text: board.order + "，每日20:00后更新"; fit: true }
    }
}
