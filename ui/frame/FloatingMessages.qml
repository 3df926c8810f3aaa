import QtQuick
import Morvane

// The game's floating messages, above everything. They take no taps. They keep to a lane along the top of
// the window that sheets leave free, so that a message never hides the sheet that it answers. A newer one
// lies squarely over the older ones, which live out their own time unseen, so that quick taps make no pile.
Item {
    id: messages

    EachRow {
        model: Game.widget("Game.floatingMessages").rows

        Rectangle {
            id: message

            required property var row
            readonly property string text: row.title

            objectName: "floatingMessage"
            // Income is shown by the panel that earns it.
            visible: row.sprite === ""
            x: Math.round((messages.width - width) / 2)
            y: Math.round((Layers.messageLane - height) / 2)
            width: Math.min(messages.width - 2 * Theme.margin, 420)
            height: Layers.messageLane - 4
            radius: 14
            color: Theme.ink
            border.color: Theme.deepGold

            Label {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                text: message.row.title
                centered: true
                // A long line is set smaller; a message of two lines still fits the lane.
                fit: true
                minimumPixelSize: Theme.tiny
            }
        }
    }
}
