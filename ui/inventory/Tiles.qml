import QtQuick
import QtQuick.Layouts
import Morvane

// The list `name` as a grid of tiles. A tap on one runs `action` with the row's argument.
GridLayout {
    id: tiles

    property string name
    property string action

    Layout.fillWidth: true
    columns: 4
    columnSpacing: 4
    rowSpacing: 4

    EachRow { model: Game.widget(tiles.name).rows; Tile { action: tiles.action } }
}
