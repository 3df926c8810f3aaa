import QtQuick
import QtQuick.Layouts
import Morvane

// The cost list `name`: for each stock, what the player holds against what is needed. A stock that is not
// asked for this time is faded.
ColumnLayout {
    id: costs

    property string name

    spacing: 3

    Heading { text: "所需材料" }
    EachRow {
        model: Game.widget(costs.name).rows

        RowLayout {
            id: cost

            required property var row

            opacity: row.marked ? 1 : 0.45

            Sprite { path: cost.row.sprite; size: 24 }
            Label {
                Layout.preferredWidth: 56
                text: cost.row.title
                size: Theme.small
                color: cost.row.enabled ? Theme.text : Theme.bad
                fit: true
            }
            Bar {
                Layout.fillWidth: true
                implicitHeight: 20
                value: cost.row.value
                text: cost.row.detail
                tone: !cost.row.marked ? Theme.faint : cost.row.enabled ? Theme.good : Theme.bad
            }
        }
    }
}
