pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Morvane

// The figures of the game's list `name`, in as many columns as the widest of them allows.
Item {
    id: figures

    property string name
    property string action
    property int mostColumns: 2
    readonly property real widest: Math.max(1, ...Array.from(grid.children, child => child.implicitWidth))

    Layout.fillWidth: true
    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid

        width: parent.width
        columns: Math.max(1, Math.min(figures.mostColumns, (width + columnSpacing) / (figures.widest + columnSpacing)))
        columnSpacing: 6
        rowSpacing: 6

        EachRow {
            model: Game.widget(figures.name).rows

            AttributeFigure {
                required property var row

                icon: row.sprite
                text: row.title
                action: figures.action
                argument: row.argument
            }
        }
    }
}
