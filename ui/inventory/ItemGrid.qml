import QtQuick
import QtQuick.Layouts
import Morvane

// The list `name` as square item cells that share the width. A tap on one runs `action` with its slot.
Item {
    id: grid

    property string name
    property string action
    property int columns
    readonly property WidgetView widget: Game.widget(name)
    readonly property int pitch: Math.floor(width / columns)

    Layout.fillWidth: true
    implicitHeight: pitch * Math.ceil(widget.count / columns)

    Repeater {
        model: grid.widget.rows

        Tap {
            id: slot

            required property var row
            required property int index

            x: Math.floor((grid.width - grid.pitch * grid.columns) / 2) + index % grid.columns * grid.pitch
            y: Math.floor(index / grid.columns) * grid.pitch
            width: grid.pitch
            height: grid.pitch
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
