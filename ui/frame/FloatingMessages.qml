import QtQuick
import Morvane

// The game's floating messages, above everything. They take no taps.
Item {
    id: messages

    Column {
        y: Math.round(messages.height * 0.2)
        width: messages.width
        spacing: 4

        EachRow {
            model: Game.widget("Game.floatingMessages").rows

            Rectangle {
                id: message

                required property var row

                objectName: "floatingMessage"
                visible: row.sprite === ""
                x: Math.round((messages.width - width) / 2)
                width: text.contentWidth + 32
                height: text.height + 14
                radius: 16
                color: Qt.alpha(Theme.ink, 0.95)
                border.color: Theme.deepGold

                Label {
                    id: text

                    anchors.centerIn: parent
                    width: messages.width - 56
                    text: message.row.title
                    centered: true
                }
            }
        }
    }
}
