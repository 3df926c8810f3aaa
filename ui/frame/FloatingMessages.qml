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

    // Income comes unasked on every screen, so it keeps to the foot of the portrait, where there is no text.
    EachRow {
        model: Game.widget("Game.floatingMessages").rows

        Rectangle {
            id: income

            required property var row

            visible: row.sprite !== ""
            x: Math.max(2, Math.round(36 - width / 2))
            y: 45
            width: Math.ceil(amount.implicitWidth) + 24
            height: 16
            radius: 8
            color: Qt.alpha(Theme.ink, 0.85)
            border.color: Qt.alpha(Theme.azure, 0.5)

            Sprite { x: 3; y: 1; path: income.row.sprite; size: 14 }
            Label { id: amount; x: 18; height: parent.height; text: income.row.title; size: Theme.tiny; color: Theme.azure }
        }
    }
}
