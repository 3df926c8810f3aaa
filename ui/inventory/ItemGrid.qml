import QtQuick
import Morvane

// The list `name` as square item cells. A tap on one runs `action` with its slot.
Item {
    id: grid

    property string name
    property string action
    property int columns
    property int cellSize
    readonly property WidgetView widget: Game.widget(name)

    implicitWidth: cellSize * columns
    implicitHeight: cellSize * Math.ceil(widget.count / columns)

    EachRow {
        model: grid.widget.rows

        Tap {
            id: slot

            required property var row
            required property int index

            x: index % grid.columns * grid.cellSize
            y: Math.floor(index / grid.columns) * grid.cellSize
            width: grid.cellSize
            height: grid.cellSize
            label: row.title || "空格"
            action: grid.action
            argument: row.argument

            ItemCell {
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
