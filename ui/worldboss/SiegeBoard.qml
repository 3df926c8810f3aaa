import QtQuick
import QtQuick.Layouts
import Morvane

// The ten places of a siege board, above the player's own line.
ColumnLayout {
    id: board

    property alias places: places.name
    property string ownLine
    property string ownHint
    property string order

    spacing: Theme.gap

    BoardPlaces { id: places }
    OwnPlace {
        name: board.ownLine
        fallback: Game.widget(board.ownHint).text
        spacing: 2

        Hint { text: board.order + "，每日20:00后更新"; fit: true }
    }
}
