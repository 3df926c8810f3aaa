import QtQuick
import QtQuick.Layouts
import Morvane

// The pet bag.
Scroll {
    Card {
        padding: Theme.gap

        Grid {
            id: grid

            readonly property int cell: Math.floor((width - (columns - 1) * spacing) / columns)

            Layout.fillWidth: true
            columns: 7
            spacing: 2

            EachRow {
                model: Game.widget("ChongWu.cells").rows

                Tap {
                    id: egg

                    required property var row

                    width: grid.cell
                    // A count stands beneath its egg.
                    height: grid.cell + cell.countHeight
                    enabled: row.enabled
                    label: row.title
                    action: "ChongWu.detailedAttributeForBeiBaoLan"
                    argument: row.argument

                    ItemCell { id: cell; anchors.fill: parent; sprite: egg.row.sprite; quality: egg.row.style; count: egg.row.note }
                }
            }
        }
        Hint { text: "点击宠物蛋进行孵化。更多宠物蛋可在商店购买。" }
    }
}
