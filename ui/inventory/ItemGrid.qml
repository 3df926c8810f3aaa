import QtQuick
import Morvane

// The list `name` as square item cells, each row as much taller as the longest count beneath its cells
// needs. A tap on one runs `action` with its slot.
Item {
    id: grid

    property string name
    property string action
    property int columns
    property int cellSize
    readonly property WidgetView widget: Game.widget(name)

    implicitWidth: cellSize * columns
    implicitHeight: cells.height

    Grid {
        id: cells

        columns: grid.columns

        EachRow {
            model: grid.widget.rows

            Tap {
                id: slot

                required property var row

                width: grid.cellSize
                height: grid.cellSize + cell.countHeight
                label: row.title || "空格"
                enabled: row.title !== "" // An empty cell has nothing to show.
                action: grid.action
                argument: row.argument

                ItemCell {
                    id: cell

                    anchors.fill: parent
                    anchors.margins: 2
                    sprite: slot.row.sprite
                    quality: slot.row.style
                    count: slot.row.detail
                    badge: slot.row.note
                    selected: slot.pressed
                }
            }
        }
    }
}
