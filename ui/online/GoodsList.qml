import QtQuick
import QtQuick.Layouts
import Morvane

// One shop's goods. A button looks off when its goods are out of reach or sold out, yet still takes a tap, so
// that the tap can say why.
Rows {
    id: goods

    property string action
    property string verb: "兑换"

    spacing: 6

    delegate: Plate {
        id: offer

        required property var row

        width: goods.width
        height: Math.max(66, line.implicitHeight + Theme.gap)

        RowLayout {
            id: line

            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            spacing: Theme.gap

            ItemCell { sprite: offer.row.sprite; quality: offer.row.style; opacity: offer.row.marked ? 0.45 : 1 }
            ColumnLayout {
                spacing: 2

                Label { Layout.fillWidth: true; text: offer.row.title; fit: true }
                Hint { text: offer.row.detail; size: goods.width < 400 && text.includes("<br") ? Theme.tiny : Theme.small }
            }
            ColumnLayout {
                Layout.fillWidth: false
                spacing: -2

                Button {
                    text: offer.row.marked ? "售罄" : goods.verb
                    primary: true
                    muted: !offer.row.enabled || offer.row.marked
                    action: goods.action
                    argument: offer.row.argument
                }
                Hint { visible: text !== ""; text: offer.row.note; size: Theme.tiny; centered: true }
            }
        }
    }
}
