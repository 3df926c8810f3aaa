import QtQuick
import QtQuick.Layouts
import Morvane

// The nine slots of the stored pets.
ColumnLayout {
    spacing: Theme.gap

    GridLayout {
        columns: 3
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        EachRow {
            model: Game.widget("ChongWuLan.chongWuLanBt").rows

            Tap {
                id: slot

                required property var row
                // The secondary pet's mark is the caption's third line: it stands in the corner, so that this
                // pet is drawn as large as the others.
                readonly property var lines: row.title.split("<br>")

                Layout.fillWidth: true
                Layout.fillHeight: true
                enabled: row.enabled
                label: row.title
                action: "ChongWuLan.choiceChongWu"
                argument: row.argument

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: !slot.enabled ? Qt.alpha(Theme.ink, 0.7) : slot.pressed ? Theme.raised : Theme.card
                    border.color: slot.row.marked ? Theme.gold : slot.enabled ? Theme.line : Theme.raised
                }
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 6
                    spacing: 0

                    Sprite { Layout.fillWidth: true; Layout.fillHeight: true; visible: slot.enabled; path: slot.row.sprite }
                    Label {
                        Layout.fillWidth: true
                        text: slot.lines.slice(0, 2).join("<br>")
                        size: slot.enabled ? Theme.small : Theme.large
                        color: !slot.enabled ? Theme.faint : slot.row.marked ? Theme.gold : Theme.text
                        centered: true
                    }
                }
                Label { x: 6; y: 4; text: slot.row.note; size: Theme.tiny; outlined: true }
                Label {
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    y: 4
                    visible: slot.lines.length > 2
                    text: slot.lines.slice(2).join(" ")
                    size: Theme.tiny
                    color: Theme.gold
                    outlined: true
                }
            }
        }
    }
    Hint { text: "再孵出的宠物会住在这里，第一格的副宠也会参战。"; centered: true }
}
