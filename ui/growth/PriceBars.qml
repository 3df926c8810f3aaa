import QtQuick
import QtQuick.Layouts
import Morvane

// The game's price list `name`: for each currency, how much is held of what is needed.
ColumnLayout {
    id: price

    property string name

    spacing: 6

    EachRow {
        model: Game.widget(price.name).rows

        RowLayout {
            id: currency

            required property var row

            spacing: 6

            Sprite { path: currency.row.sprite; size: 26 }
            ColumnLayout {
                spacing: 2

                // The amounts go under the currency's name where both do not fit on one line at full size.
                GridLayout {
                    columns: caption.implicitWidth + amounts.implicitWidth + columnSpacing <= price.width - 32 ? 2 : 1
                    columnSpacing: 4
                    rowSpacing: 0

                    Label { id: caption; text: currency.row.title; size: Theme.small; color: Theme.dim }
                    Hint {
                        id: amounts

                        text: currency.row.detail
                        color: currency.row.enabled ? Theme.text : Theme.bad
                        horizontalAlignment: Text.AlignRight
                        fit: true
                    }
                }
                Bar { Layout.fillWidth: true; implicitHeight: 6; value: currency.row.value; tone: currency.row.enabled ? Theme.good : Theme.deepGold }
            }
        }
    }
}
